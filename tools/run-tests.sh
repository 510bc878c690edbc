#!/usr/bin/env bash
# Installs what the build needs, builds the sanitizer preset and the release preset (game and
# benchmarks), runs the fuzz targets briefly and the thread hand-off under ThreadSanitizer, then
# every test under CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)
# What the compiler cache gave a build: a fresh clone of a commit built before should mostly hit.
cache_zero() { if command -v ccache >/dev/null; then ccache -z >/dev/null; fi; }
cache_summary() {
  if command -v ccache >/dev/null; then
    ccache -s | sed -n '/^Cacheable calls/,/^ *Misses/p' | sed "s/^/CCACHE $1 /"
  fi
}
cmake --preset debug-asan
cache_zero
cmake --build --preset debug-asan -j "$jobs"
cache_summary debug-asan
# Where each build's time went: the CPU seconds of the slowest units and the total.
python3 tools/build-times.py build/debug-asan
cmake --preset release
cache_zero
cmake --build --preset release -j "$jobs"
cache_summary release
# The release build also replayed on this machine's cores: its wall time with the machine to itself
# (the unity batches trade parallelism for work, so that figure is watched too).
python3 tools/build-times.py build/release --cores "$jobs"
# Every fuzz target for 30 seconds, all at once; fails on any finding. (Warnings are the sanitizer
# build's business: the fuzz build does not stop on clang's own.)
bash tools/run-fuzz.sh 30
# The push token hand-off again under ThreadSanitizer (its own small program).
cmake --preset tsan
cmake --build --preset tsan -j "$jobs"
TSAN_OPTIONS=halt_on_error=1 build/tsan/tests/test_push_handoff
ctest --preset debug-asan -j "$jobs"
