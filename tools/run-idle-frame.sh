#!/usr/bin/env bash
# Counts an idle frame at home in instructions with callgrind: builds the release benchmark, plays
# the main-job script to the end of home's login chain uninstrumented, then collects only inside
# CountedFrame over its fixed frames and prints the count a frame against the budget. The count is
# the same on every run. Exits 1 over the budget. With --annotate it also lists where the
# instructions go (callgrind_annotate, inclusive).
set -euo pipefail
cd "$(dirname "$0")/.."
BUDGET=50000
FRAMES=300  # kIdleFrames of bench/shell/HomeIdleFrameBench.cpp
command -v valgrind >/dev/null || { echo "valgrind is missing: run tools/install-deps.sh" >&2; exit 2; }
cmake --preset release >/dev/null
cmake --build --preset release -j 4 --target bench_HomeIdleFrameBench
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*CountedFrame*' \
  --callgrind-out-file="$out/callgrind.out" \
  ./build/release/bench/bench_HomeIdleFrameBench --benchmark_filter='^HomeIdleFrame' 2>"$out/log" >"$out/bench" || {
  cat "$out/log" "$out/bench" >&2
  exit 2
}
grep -q "the main-job script did not end" "$out/bench" && { cat "$out/bench" >&2; exit 2; }
total=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out/log")
per=$((total / FRAMES))
echo "idle frame at home: $per instructions (callgrind, $FRAMES frames, $total in all; budget $BUDGET)"
if [ "${1:-}" = "--annotate" ]; then callgrind_annotate --inclusive=yes "$out/callgrind.out" | head -60; fi
[ "$per" -le "$BUDGET" ]
