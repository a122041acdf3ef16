#!/usr/bin/env bash
# Soak: the autopilot plays many working days in one headless process on a fresh data folder,
# under the address and undefined-behaviour sanitizers by default (the `asan` preset,
# build-asan/). The game's memory (VmRSS) is read as each day ends and written as a curve (CSV
# and PNG); any sanitizer report (ASan, UBSan, LSan at exit), a crash, a day not finished or
# memory that keeps growing fails. Then a few short relaunches on the same folder each load the
# save the long run left, play a day on and save it again, under the same watch.
#
# One long process is the point: a leak or an ever-growing list shows as a slope there, where
# restarts would hide it; the relaunches add what a long process never does, loading and
# saving across launches. ./check runs 3 days on the release build (build/).
#
# Memory is flat when, after a warm-up of the first tenth of the days (at least ten: a region
# opens a day until the whole city is open, and the allocator, the sanitizers' quarantine and
# the caches fill), the highest RSS of the rest of the run is at most the limit above the
# highest RSS of the warm-up. Runs of fewer than 50 days print the figures and leave the
# judgement to a longer run.
#
# Usage: scripts/soak.sh [--days N] [--out DIR] [--preset asan|release] [--build DIR]
#                        [--relaunches K] [--seed S] [--limit-mb MB] [--stall SECONDS] [--judge]
#   --days N        days in the long run (default 500)
#   --out DIR       where the CSV, PNG, logs and summary go (default BUILD/soak; emptied first)
#   --preset P      asan (default, build-asan/) or release (build/)
#   --build DIR     a build folder configured already (its `patrol` target is built)
#   --relaunches K  short launches after the long run, a day each (default 3)
#   --seed S        the game's seed (default 1)
#   --limit-mb MB   growth allowed after the warm-up (default 24 under asan, whose quarantine
#                   sways by about ten, and 4 on the release build)
#   --stall SECONDS a launch with no day finished for this long is stopped and fails (default
#                   300: a day takes seconds on the release build, under a minute under asan)
#   --judge         play nothing: judge, draw and sum up the run already in --out again
# JOBS bounds the build's parallelism (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

days=500
out=
preset=asan
build=
relaunches=3
seed=1
limit_mb=
stall=300
judge_only=0
usage() {
  sed -n '/^# Usage:/,/^# JOBS/p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case "$1" in
    --days) days=${2:?}; shift 2 ;;
    --out) out=${2:?}; shift 2 ;;
    --preset) preset=${2:?}; shift 2 ;;
    --build) build=${2:?}; shift 2 ;;
    --relaunches) relaunches=${2:?}; shift 2 ;;
    --seed) seed=${2:?}; shift 2 ;;
    --limit-mb) limit_mb=${2:?}; shift 2 ;;
    --stall) stall=${2:?}; shift 2 ;;
    --judge) judge_only=1; shift ;;
    -h | --help) usage ;;
    *) echo "soak: unknown option $1" >&2; usage ;;
  esac
done
case "$preset" in
  asan) build=${build:-build-asan} limit_mb=${limit_mb:-24} ;;
  release) build=${build:-build} limit_mb=${limit_mb:-4} ;;
  *) echo "soak: --preset takes asan or release" >&2; exit 2 ;;
esac
for n in "$days" "$relaunches" "$seed" "$limit_mb" "$stall"; do
  [[ $n =~ ^[0-9]+$ ]] || { echo "soak: $n is not a whole number" >&2; exit 2; }
done
[ "$days" -ge 1 ] || { echo "soak: --days takes 1 or more" >&2; exit 2; }
out=${out:-$build/soak}
csv=$out/memory.csv
patrol=$build/app/patrol

# status_kb PID: VmRSS and VmHWM of /proc/PID/status in kB, read at once; nothing once the
# process is gone.
status_kb() {
  awk '$1 == "VmRSS:" { r = $2 } $1 == "VmHWM:" { h = $2 } END { if (r != "") print r "," h }' \
    "/proc/$1/status" 2>/dev/null || true
}

# since START: seconds of wall time from START (an $EPOCHREALTIME) to now, to a tenth.
since() {
  awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }'
}

# launch NAME DAYS: plays DAYS days on the data folder, one CSV row per finished day, and
# writes what went wrong to failures.txt.
last_day=0
launch() {
  local name=$1 n=$2 log=$out/$1.log err=$out/$1.stderr.log fifo=$out/$1.fifo
  mkfifo "$fifo"
  # 20 game minutes a day at most: a day the bot cannot finish stops the run instead of
  # holding it forever.
  "$patrol" --headless --autopilot --no-analytics --seed "$seed" --days "$n" --frames $((n * 20 * 60 * 60)) \
    --data-dir "$out/data" --report "$out/$name.report.json" >"$fifo" 2>"$err" &
  local pid=$! start=$EPOCHREALTIME line code=0 got stalled=0
  : >"$log"
  while true; do
    got=0
    IFS= read -r -t "$stall" line || got=$?
    if [ "$got" -gt 128 ]; then
      # Nothing for too long: the bot is stuck or the game hangs. Its log says where.
      stalled=1
      kill "$pid" 2>/dev/null || true
      break
    fi
    [ "$got" -eq 0 ] || break
    printf '%s\n' "$line" >>"$log"
    if [[ $line =~ ^day\ ([0-9]+):.*\ ([0-9.]+)\ s\ in\ [0-9]+\ frames$ ]]; then
      echo "$name,${BASH_REMATCH[1]},$(since "$start"),${BASH_REMATCH[2]},$(status_kb "$pid")" >>"$csv"
    fi
  done <"$fifo"
  wait "$pid" || code=$?
  rm -f "$fifo"
  local wall found played first
  wall=$(since "$start")
  # Each ASan or LSan report opens with its ERROR line, each UBSan one has a runtime error line.
  found=$(grep -cE '^==[0-9]+==ERROR: (Address|Leak)Sanitizer|runtime error:' "$err" || true)
  played=$(grep -c '^day [0-9]*:' "$log" || true)
  echo "$name $n $played $wall $code $found" >>"$out/launches.txt"
  echo "soak: $name: $played of $n days in $wall s, exit $code, $found sanitizer reports"
  if [ "$found" -gt 0 ]; then
    echo "$name: $found sanitizer reports" >>"$out/failures.txt"
    grep -E -A12 '^==[0-9]+==ERROR|runtime error:' "$err" | head -40 >&2
  fi
  if [ "$code" -ne 0 ]; then
    echo "$name: exit $code" >>"$out/failures.txt"
    tail -5 "$err" >&2
  fi
  [ "$played" -eq "$n" ] || echo "$name: $played of $n days" >>"$out/failures.txt"
  [ "$stalled" -eq 0 ] ||
    echo "$name: stopped, no day finished for $stall s after day $played (the bot stuck?)" >>"$out/failures.txt"
  [ -s "$out/$name.report.json" ] || echo "$name: no report" >>"$out/failures.txt"
  # A relaunch goes on from the save: its first day is the one after the last one played.
  first=$(sed -n 's/^day \([0-9]*\):.*/\1/p' "$log" | head -1)
  if [ -n "$first" ] && [ "$first" -ne $((last_day + 1)) ]; then
    echo "$name: began at day $first, not $((last_day + 1)): the save was not carried on" >>"$out/failures.txt"
  fi
  last_day=$(sed -n 's/^day \([0-9]*\):.*/\1/p' "$log" | tail -1)
  last_day=${last_day:-0}
}

if [ "$judge_only" -eq 0 ]; then
  jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
  if [ ! -f "$build/CMakeCache.txt" ]; then
    if [ "$preset" = asan ]; then
      cmake --preset asan -B "$build" >/dev/null
    else
      cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPATROL_WERROR=ON >/dev/null
    fi
  fi
  cmake --build "$build" -j"$jobs" --target patrol >/dev/null

  rm -rf "$out"
  mkdir -p "$out"
  echo "launch,day,wall_seconds,game_seconds,rss_kb,hwm_kb" >"$csv"
  : >"$out/launches.txt"
  : >"$out/failures.txt"
  # Every report is fatal and goes to the launch's log; leaks are looked for at exit.
  export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_init_order=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  launch long "$days"
  for ((k = 1; k <= relaunches; k++)); do launch "relaunch$k" 1; done
  printf 'preset=%s\nseed=%s\ndays=%s\nrelaunches=%s\n' "$preset" "$seed" "$days" "$relaunches" >"$out/run.txt"
else
  if [ ! -f "$out/run.txt" ] || [ ! -f "$csv" ]; then
    echo "soak: no soak run in $out to judge" >&2
    exit 2
  fi
  # shellcheck disable=SC1091
  source "$out/run.txt"
fi

mapfile -t failures <"$out/failures.txt"
reports=$(awk '{ n += $6 } END { print n + 0 }' "$out/launches.txt")
read -r _ _ played long_wall _ _ < <(grep '^long ' "$out/launches.txt")
per_minute=$(awk -v d="$played" -v s="$long_wall" 'BEGIN { if (s > 0) printf "%.1f", d * 60 / s; else print "-" }')

# The memory curve of the long run, in MB: the first, highest and last day; the warm-up's
# last day and its highest; the highest after it; the least-squares slope after it per 100
# days; the number of days sampled.
read -r start peak end warm_day warm after slope samples < <(awk -F, -v days="$days" '
  NR > 1 && $1 == "long" && $5 != "" {
    n++; d[n] = $2; r[n] = $5 / 1024
    if (r[n] > peak) peak = r[n]
  }
  END {
    if (n == 0) { print "- - - - - - - 0"; exit }
    w = int(days / 10); if (w < 10) w = 10
    wmax = 0; amax = 0; wd = d[1]
    for (i = 1; i <= n; i++) {
      if (d[i] <= w) { if (r[i] > wmax) wmax = r[i]; wd = d[i] }
      else {
        if (r[i] > amax) amax = r[i]
        m++; sx += d[i]; sy += r[i]; sxx += d[i] * d[i]; sxy += d[i] * r[i]
      }
    }
    den = m * sxx - sx * sx
    s = m > 1 && den > 0 ? sprintf("%.2f", (m * sxy - sx * sy) / den * 100) : "-"
    printf "%.1f %.1f %.1f %d %.1f %.1f %s %d\n", r[1], peak, r[n], wd, wmax, amax, s, n
  }' "$csv")

memory="memory: too few days ($days) to judge; a soak of 50 days or more does"
if [ "$days" -ge 50 ] && [ "$samples" -gt 0 ]; then
  growth=$(awk -v a="$after" -v w="$warm" 'BEGIN { printf "%+.1f", a - w }')
  figures="the warm-up (days 1-$warm_day) peaks at $warm MB, the rest at $after MB ($growth MB; at most +$limit_mb allowed)"
  if awk -v g="$growth" -v l="$limit_mb" 'BEGIN { exit !(g <= l) }'; then
    memory="memory: flat: $figures"
  else
    memory="memory: GROWING: $figures"
    failures+=("memory grew $growth MB after the warm-up")
  fi
fi

rm -f "$out/memory.png"
if command -v gnuplot >/dev/null 2>&1 && [ "$samples" -gt 1 ]; then
  terminal="png size 640,360"
  gnuplot -e "set terminal" 2>&1 | grep -q pngcairo && terminal="pngcairo size 640,360 font 'sans,9'"
  gnuplot <<EOF
set terminal $terminal
set output '$out/memory.png'
set datafile separator ','
set title 'Soak: $played days in one process, $preset build, seed $seed'
set xlabel 'working day'
set ylabel 'resident memory (MB)'
set grid
set key bottom right
set yrange [0:*]
plot '$csv' using (strcol(1) eq 'long' ? \$2 : NaN):(\$5 / 1024) with lines lw 2 lc rgb '#1f77b4' title 'RSS as the day ends', \
     '$csv' using (strcol(1) eq 'long' ? \$2 : NaN):(\$6 / 1024) with lines dt 2 lc rgb '#d62728' title 'peak so far'
EOF
else
  echo "soak: no gnuplot (apt-get install gnuplot-nox): the curve is in $csv alone" >&2
fi

{
  echo "soak: $preset build, seed $seed: $played of $days days in one process, then $relaunches relaunches of a day on its save"
  echo "speed: $per_minute days per minute ($long_wall s for the long run)"
  echo "sanitizer reports: $reports"
  echo "RSS (MB): first day $start, peak $peak, last day $end; after the warm-up $slope MB per 100 days (least squares)"
  echo "$memory"
  echo "files: $csv$([ -f "$out/memory.png" ] && echo ", $out/memory.png"), logs in $out/"
  if [ ${#failures[@]} -eq 0 ]; then
    echo "result: passed"
  else
    echo "result: FAILED:"
    printf '  %s\n' "${failures[@]}"
  fi
} | tee "$out/summary.txt"
[ ${#failures[@]} -eq 0 ]
