#!/usr/bin/env bash
# Installs what the build needs, builds the release preset and runs the headless client.
# Arguments go to the client (see --help); with none it plays the main job: the main road against
# the embedded stand-in, with its trace (--fresh-device and --club-visit are main jobs too).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target qx-client
if [ $# -eq 0 ]; then set -- --main-job; fi
exec ./build/release/app/qx-client "$@"
