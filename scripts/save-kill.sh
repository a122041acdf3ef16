#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it saves, CYCLES times (default 1000), and
# checks the store after every kill: PRAGMA integrity_check passes, the record loads, no save
# that had returned is lost, no record is torn (tests/crash/main.cpp). ./check runs 200.
# Usage: scripts/save-kill.sh [CYCLES] [SEED]   (the seed of the kill moments; random by default)
set -euo pipefail
cd "$(dirname "$0")/.."
cycles=${1:-1000}
seed=${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
PATROL_TARGET=save_kill scripts/build.sh -DPATROL_TESTS=ON
build/tests/save_kill --cycles "$cycles" --seed "$seed" --work build/save-kill --assets assets
