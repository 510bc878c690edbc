#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target at once, each for a while; fails on any finding.
#   tools/run-fuzz.sh [seconds per target, default 30] [target...]   (targets: fuzz_json_node ...)
# Each target starts from its seeds in tests/fuzz/corpus/<name> and the corpus it grew in earlier
# runs (build/fuzz/fuzz-runs/corpus/<name>); an input that breaks a promise is kept in
# build/fuzz/fuzz-runs/findings/<name>/ and its report in build/fuzz/fuzz-runs/<name>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
[ $# -gt 0 ] && shift
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

bin=build/fuzz/tests/fuzz
runs=build/fuzz/fuzz-runs
if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(cd "$bin" && ls fuzz_* | grep -v '\.a$' | sort)
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

declare -A pids
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  mkdir -p "$runs/corpus/$name" "$runs/findings/$name"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$runs/findings/$name/")
  case $name in
    io_binary | prefs_binary | base64) ;;
    scenario_chapter) options+=(-dict=tests/fuzz/scenario.dict) ;;
    *) options+=(-dict=tests/fuzz/json.dict) ;;
  esac
  "$bin/$target" "${options[@]}" "$runs/corpus/$name" "tests/fuzz/corpus/$name" >"$runs/$name.log" 2>&1 &
  pids[$target]=$!
done

failed=0
printf '%-22s %14s %9s\n' target executions findings
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  status=0
  wait "${pids[$target]}" || status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$runs/$name.log" | tail -1)
  findings=$(find "$runs/findings/$name" -type f | wc -l)
  printf '%-22s %14s %9s\n' "$target" "${executions:-?}" "$findings"
  if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
    failed=1
    echo "  $target failed (exit $status): see $runs/$name.log" >&2
  fi
done
exit $failed
