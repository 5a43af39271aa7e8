#!/usr/bin/env bash
# Instructions per frame of each case of the scene benchmarks, counted by callgrind (stable
# where timings are not). Usage: bench/count_frame_instructions.sh [bench program] [filter]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-${QT_BUILD_DIR:-$root/build}/bench/bench_scene_game_bench}
filter=${2:-.}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
  --toggle-collect='frame_cost::*' "$program" --benchmark_filter="$filter" \
  --benchmark_min_time=0.2 >/dev/null 2>&1
# Each case's function has one caller; its line gives the instructions and the calls.
callgrind_annotate --inclusive=yes --tree=caller "$out" | awk '
  /^ *[0-9,]+ .*< .*\([0-9,]+x\)/ {
    ir = $1; gsub(",", "", ir)
    match($0, /\([0-9,]+x\)/); calls = substr($0, RSTART + 1, RLENGTH - 3); gsub(",", "", calls)
    next
  }
  /\* .*frame_cost::[A-Za-z0-9_]+\(\)/ && calls > 0 {
    match($0, /frame_cost::[A-Za-z0-9_]+/); name = substr($0, RSTART + 12, RLENGTH - 12)
    printf "%-16s %12.0f instructions per frame (%d frames)\n", name, ir / calls, calls
    calls = 0
  }'
