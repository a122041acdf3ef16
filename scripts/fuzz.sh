#!/usr/bin/env bash
# The short fuzz run of ./check: builds the libFuzzer targets (the `fuzz` preset, build-fuzz/)
# and runs each for a fixed number of executions from a fixed seed, starting from its committed
# corpus and regression inputs, which are all run first. Any crash, sanitizer report, leak or
# input that takes over 10 s fails. Where clang 14 or its libFuzzer runtime is missing it says
# so and skips (scripts/deps.sh check installs both).
# Usage: scripts/fuzz.sh [cmake configure arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/fuzz-lib.sh
source scripts/fuzz-lib.sh

if ! fuzz_available; then
  echo "fuzz: skipped, clang++-14 with libFuzzer is not installed (scripts/deps.sh check)" >&2
  exit 0
fi
fuzz_build "$@"

# Executions per target: about ten seconds each on one core of a small machine.
declare -A RUNS=([fuzz_save_decoder]=20000 [fuzz_content_loader]=30000 [fuzz_timeline_input]=200000
                 [fuzz_command_line]=15000)

failed=()
for target in "${FUZZ_TARGETS[@]}"; do
  work="$FUZZ_BUILD/fuzz-ci/$target"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  mapfile -t inputs < <(fuzz_inputs "$target")
  start=$SECONDS
  # New inputs go to the scratch corpus first in the list, never into the committed folders.
  if "$FUZZ_BUILD/fuzz/$target" "$work/corpus" "${inputs[@]}" -runs="${RUNS[$target]}" -seed=1 \
    -timeout=10 -print_final_stats=1 -artifact_prefix="$work/artifacts/" >"$work/log" 2>&1; then
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    echo "fuzz: $target: ${execs:-?} executions, 0 crashes ($((SECONDS - start)) s)"
  else
    echo "fuzz: $target FAILED; the input is in $work/artifacts/, the log in $work/log:" >&2
    grep -E "^(==[0-9]+==|SUMMARY|.*runtime error|fuzz_)" "$work/log" | head -20 >&2 || tail -20 "$work/log" >&2
    failed+=("$target")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz: failed: ${failed[*]}" >&2; exit 1; }
