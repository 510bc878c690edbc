#!/usr/bin/env bash
# Installs what the build needs, builds the release preset and runs the headless client.
# Arguments go to the client (see --help); with none it plays the main job: the default script
# (content/scripts/default.play) against the embedded stand-in, with its trace.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target qx-client
if [ $# -eq 0 ]; then set -- --main-job; fi
exec ./build/release/app/qx-client "$@"
