#!/usr/bin/env bash
# Installs what the build needs, builds the sanitizer preset, runs every test under CTest, and
# checks that the release preset (game and benchmarks) still compiles; then runs the fuzz targets
# briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)
cmake --preset debug-asan
cmake --build --preset debug-asan -j "$jobs"
cmake --preset release
cmake --build --preset release -j "$jobs"
ctest --preset debug-asan -j "$jobs"
# Every fuzz target for 30 seconds, all at once; fails on any finding.
bash tools/run-fuzz.sh 30
