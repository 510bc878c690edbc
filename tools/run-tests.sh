#!/usr/bin/env bash
# Installs what the build needs, builds the sanitizer preset, runs every test under CTest, and
# checks that the release preset (game and benchmarks) still compiles.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)
cmake --preset debug-asan
cmake --build --preset debug-asan -j "$jobs"
cmake --preset release
cmake --build --preset release -j "$jobs"
ctest --preset debug-asan -j "$jobs"
# The push token hand-off again under ThreadSanitizer (its own small program).
cmake --preset tsan && cmake --build --preset tsan -j "$jobs" && TSAN_OPTIONS=halt_on_error=1 build/tsan/tests/test_push_handoff
