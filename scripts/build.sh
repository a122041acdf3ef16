#!/usr/bin/env bash
# Configures and builds into build/ (parallel). PATROL_TARGET picks one target (the game
# alone for ./play); extra arguments go to cmake's configure.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPATROL_WERROR=ON "$@" >/dev/null
if [ -n "${PATROL_TARGET:-}" ]; then
  cmake --build build -j"$jobs" --target "$PATROL_TARGET"
else
  cmake --build build -j"$jobs"
fi
