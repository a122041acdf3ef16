#!/usr/bin/env bash
# Configures and builds into build/ (parallel). Extra arguments go to cmake's configure.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPATROL_WERROR=ON "$@" >/dev/null
cmake --build build -j"$jobs"
