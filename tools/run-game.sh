#!/usr/bin/env bash
# Installs what the build needs, builds the release preset and runs the headless client.
# Extra arguments go to the client (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target qx-client
exec ./build/release/app/qx-client "$@"
