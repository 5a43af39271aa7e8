#!/usr/bin/env bash
# Configures and builds everything into build/ (parallel, ccache when present).
# QT_BUILD_DIR picks another folder; QT_SANITIZE=ON builds with the sanitizers (and no
# benchmarks, which measure nothing useful under them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QT_BUILD_DIR:-$root/build}
jobs=$(nproc 2>/dev/null || echo 4)
sanitize=${QT_SANITIZE:-OFF}
# A compiler job takes up to about 1.5 GiB here (2 under the sanitizers): no more jobs than the
# memory holds, so a large build is never killed for want of it.
per_job_mib=1536
if [ "$sanitize" = ON ]; then per_job_mib=2048; fi
avail_mib=$(awk '/MemAvailable/ {print int($2 / 1024)}' /proc/meminfo 2>/dev/null || echo 0)
if [ "${avail_mib:-0}" -gt 0 ]; then
  fit=$((avail_mib / per_job_mib))
  if [ "$fit" -lt 1 ]; then fit=1; fi
  if [ "$fit" -lt "$jobs" ]; then jobs=$fit; fi
fi
if command -v ccache >/dev/null; then export CCACHE_DIR=${CCACHE_DIR:-$root/.cache/ccache}; fi
bench=ON
if [ "$sanitize" = ON ]; then bench=OFF; fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${QT_BUILD_TYPE:-RelWithDebInfo} \
  -DQT_SANITIZE="$sanitize" -DQT_BUILD_BENCH="$bench" >/dev/null
cmake --build "$build" -j "$jobs"
