#!/usr/bin/env bash
# Installs what is missing, builds, and plays the game. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
exec "${QT_BUILD_DIR:-$root/build}/app/quimbotovrel" "$@"
