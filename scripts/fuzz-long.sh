#!/usr/bin/env bash
# Long fuzzing: builds the libFuzzer targets and runs each for SECONDS (default 600) with one
# worker per core, going on after a crash. The corpus grows in build-fuzz/fuzz-long/<target>/
# and is kept between runs. Every crash, leak, timeout or out-of-memory input found is copied
# to fuzz/regressions/<target>/ (named by its hash, so the same input is kept once): fix the
# bug, commit the input, and scripts/fuzz.sh (./check) replays it from then on.
# Usage: scripts/fuzz-long.sh [SECONDS] [TARGET...]
#   PATROL_FUZZ_WORKERS  workers per target (default: one per core)
#   PATROL_FUZZ_CONFIGURE  extra cmake configure arguments for a new build-fuzz/, split at spaces
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/fuzz-lib.sh
source scripts/fuzz-lib.sh

seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${FUZZ_TARGETS[@]}")
if ! fuzz_available; then
  echo "fuzz-long: clang++-14 with libFuzzer is not installed (scripts/deps.sh check)" >&2
  exit 1
fi
# shellcheck disable=SC2086 # several arguments in one variable, split on purpose
fuzz_build ${PATROL_FUZZ_CONFIGURE:-}
workers=${PATROL_FUZZ_WORKERS:-$(nproc 2>/dev/null || echo 2)}

found=0
for target in "${targets[@]}"; do
  work="$FUZZ_BUILD/fuzz-long/$target"
  mkdir -p "$work/corpus" "$work/artifacts"
  mapfile -t inputs < <(fuzz_inputs "$target")
  echo "fuzz-long: $target for $seconds s on $workers workers"
  "$FUZZ_BUILD/fuzz/$target" "$work/corpus" "${inputs[@]}" -fork="$workers" -ignore_crashes=1 \
    -ignore_timeouts=1 -ignore_ooms=1 -timeout=10 -max_total_time="$seconds" \
    -artifact_prefix="$work/artifacts/" >"$work/log" 2>&1 || true
  # Fork mode's last status line carries the totals.
  last=$(grep -E '^#[0-9]+: cov: ' "$work/log" | tail -1 || true)
  echo "fuzz-long: $target: ${last:-no status line, see $work/log}"
  kept=0
  for artifact in "$work"/artifacts/{crash,leak,timeout,oom}-*; do
    [ -e "$artifact" ] || continue
    mkdir -p "fuzz/regressions/$target"
    name=$(basename "$artifact")
    if [ ! -e "fuzz/regressions/$target/$name" ]; then
      cp "$artifact" "fuzz/regressions/$target/$name"
      kept=$((kept + 1))
    fi
  done
  if [ "$kept" -gt 0 ]; then
    echo "fuzz-long: $target: $kept new failing inputs in fuzz/regressions/$target/ (log: $work/log)"
    found=$((found + kept))
  fi
done
[ "$found" -eq 0 ] || { echo "fuzz-long: $found new failing inputs kept" >&2; exit 1; }
echo "fuzz-long: no new failing inputs"
