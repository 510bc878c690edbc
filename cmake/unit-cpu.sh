#!/usr/bin/env bash
# Compiler launcher: runs the compile, then appends its CPU seconds (user plus system, the
# compiler's own children included) and its object file to the log named first. Elapsed time says
# little while other builds share the machine; CPU time is what a unit costs.
log="$1"
shift
out=""
prev=""
for arg in "$@"; do
  [ "$prev" = "-o" ] && out="$arg"
  prev="$arg"
done
exec 3>&2 4>&1
TIMEFORMAT='%U %S'
# `time` reports on the group's stderr (captured here); the compile keeps the real ones.
cpu=$({ time "$@" 2>&3 1>&4 3>&- 4>&-; } 2>&1)
rc=$?
if [ -n "$out" ]; then
  read -r user sys <<<"${cpu##*$'\n'}"
  printf '%s\t%s\n' "$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')" "$out" >>"$log"
fi
exit $rc
