#!/usr/bin/env bash
# Installs what the build needs, builds the release preset and runs the headless client.
# Arguments go to the client (see --help); with none it also loads the sample data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target qx-client
[ $# -gt 0 ] || set -- --sample-data
exec ./build/release/app/qx-client "$@"
