#!/usr/bin/env bash
# Installs what the build needs, builds the sanitizer preset and the release preset (game and
# benchmarks), runs the fuzz targets briefly and the thread hand-off under ThreadSanitizer, then
# every test under CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)
cmake --preset debug-asan
cmake --build --preset debug-asan -j "$jobs"
# Where each build's time went: the CPU seconds of the slowest units and the total.
python3 tools/build-times.py build/debug-asan
cmake --preset release
cmake --build --preset release -j "$jobs"
python3 tools/build-times.py build/release
# Every fuzz target for 30 seconds, all at once; fails on any finding. (Warnings are the sanitizer
# build's business: the fuzz build does not stop on clang's own.)
bash tools/run-fuzz.sh 30
# The push token hand-off again under ThreadSanitizer (its own small program).
cmake --preset tsan
cmake --build --preset tsan -j "$jobs"
TSAN_OPTIONS=halt_on_error=1 build/tsan/tests/test_push_handoff
ctest --preset debug-asan -j "$jobs"
