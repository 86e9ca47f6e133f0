#!/usr/bin/env bash
# Frame times of the windowed game on Mesa's software renderer under a virtual display:
#   bench/frame_times.sh [SECONDS] [RUNS]     (defaults: 60 seconds of play, 3 runs)
# CREASE_BUILD names the build directory (default build/, as ./play uses).
# Plays a practice innings with the autoplay batter (fixed seed, fresh store) in fixed
# 1/60 s frames drawn as fast as they can be at 1280x720, with the ambient-occlusion pass
# held on and then off. Prints, per setting, the p50 and p99 frame times, the time from the
# process's start to the first frame shown and the peak memory (median over the runs).
# The machine's other work shows in the numbers: the load average is printed with them. The
# last rows do not depend on it: the processor time one frame costs when the driver draws on
# the calling thread alone (LP_NUM_THREADS=0), from two runs of different lengths.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
runs=${2:-3}
[[ "$seconds" =~ ^[0-9]+$ && "$runs" =~ ^[1-9][0-9]*$ ]] || {
  echo "usage: bench/frame_times.sh [SECONDS] [RUNS]" >&2
  exit 2
}

build=${CREASE_BUILD:-build}
tools/setup "$build" -DCREASE_TESTS=OFF -DCREASE_BENCH=OFF
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1

# One run: prints "p50 p99 first_frame_ms peak_rss_mb".
run() {
  local ao=$1 file="$work/frames.txt"
  rm -f "$work/progress.db" "$file"
  xvfb-run -a -s "-screen 0 1280x720x24" "$build/app/crease" --play practice --autoplay \
    --seed 4 --prefs "$work/progress.db" --ao "$ao" --seconds "$seconds" \
    --frame-times "$file" >/dev/null 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
  local first rss
  first=$(awk '/^first_frame_ms/ {print $2}' "$file")
  rss=$(awk '/^peak_rss_mb/ {print $2}' "$file")
  awk '/^frame_ms/ {print $2}' "$file" | sort -n | awk -v first="$first" -v rss="$rss" \
    '{t[NR]=$1} END {printf "%.2f %.2f %.0f %.0f\n", t[int(NR * 0.50) + 1], t[int(NR * 0.99) + 1], first, rss}'
}

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR + 1) / 2)]}'; }

echo "renderer: $(xvfb-run -a -s '-screen 0 1280x720x24' "$build/app/crease" --seconds 0.02 \
  --frame-times /dev/null --prefs "$work/probe.db" --log - 2>&1 | sed -n 's/^Window: //p' | head -1)"
echo "cores: $(nproc), load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-22s %9s %9s %15s %13s\n" "ambient occlusion" "p50 ms" "p99 ms" "first frame ms" "peak RSS MB"
for ao in on off; do
  : >"$work/results"
  for ((i = 0; i < runs; i++)); do run "$ao" >>"$work/results"; done
  p50=$(cut -d' ' -f1 "$work/results" | median)
  p99=$(cut -d' ' -f2 "$work/results" | median)
  first=$(cut -d' ' -f3 "$work/results" | median)
  rss=$(cut -d' ' -f4 "$work/results" | median)
  printf "%-22s %9s %9s %15s %13s\n" "$ao" "$p50" "$p99" "$first" "$rss"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

# Processor seconds (user and system, the game and the display server) of one run.
cpu_seconds() {
  local ao=$1 length=$2 TIMEFORMAT="%U %S"
  rm -f "$work/progress.db"
  { time LP_NUM_THREADS=0 xvfb-run -a -s "-screen 0 1280x720x24" "$build/app/crease" \
      --play practice --autoplay --seed 4 --prefs "$work/progress.db" --ao "$ao" \
      --seconds "$length" --frame-times "$work/cpu.txt" >/dev/null 2>&1; } 2>&1 |
    awk '{print $1 + $2}'
}
printf "%-22s %21s\n" "ambient occlusion" "CPU ms per frame, 1 raster thread"
for ao in on off; do
  short=$(cpu_seconds "$ao" 3)
  long=$(cpu_seconds "$ao" 9)
  printf "%-22s %21s\n" "$ao" "$(awk -v a="$short" -v b="$long" 'BEGIN {printf "%.1f", (b - a) * 1000 / 360}')"
done
