#!/usr/bin/env bash
# Configures and builds everything into build/ (parallel, ccache when present).
# QT_BUILD_DIR picks another folder; QT_SANITIZE=ON builds with the sanitizers (and no
# benchmarks, which measure nothing useful under them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QT_BUILD_DIR:-$root/build}
jobs=$(nproc 2>/dev/null || echo 4)
if command -v ccache >/dev/null; then export CCACHE_DIR=${CCACHE_DIR:-$root/.cache/ccache}; fi
sanitize=${QT_SANITIZE:-OFF}
bench=ON
if [ "$sanitize" = ON ]; then bench=OFF; fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${QT_BUILD_TYPE:-RelWithDebInfo} \
  -DQT_SANITIZE="$sanitize" -DQT_BUILD_BENCH="$bench" >/dev/null
cmake --build "$build" -j "$jobs"
