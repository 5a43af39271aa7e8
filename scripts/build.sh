#!/usr/bin/env bash
# Configures and builds everything into build/ (parallel, ccache when present).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QT_BUILD_DIR:-$root/build}
jobs=$(nproc 2>/dev/null || echo 4)
if command -v ccache >/dev/null; then export CCACHE_DIR=${CCACHE_DIR:-$root/.cache/ccache}; fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${QT_BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$build" -j "$jobs"
