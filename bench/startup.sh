#!/usr/bin/env bash
# Start-up time and peak memory of the game against the floor (a bare Qt window of the same size),
# both ending after their first paint: alternate runs, medians and ratios, offscreen and under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-deps

build=${MORVANE_BENCH_BUILD_DIR:-build-bench}
runs=${MORVANE_STARTUP_RUNS:-7}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target morvane_floor morvane_startup morvane_xrun >/dev/null
floor=$build/bench/morvane_floor
game=$build/bench/morvane_startup

. bench/runtime.sh

# Milliseconds of processor time that this shell's children used, from the output of `times`.
children_cpu() {
  awk 'NR == 2 { split($1 $2, t, /[ms]/); print int((t[1] * 60 + t[2] + t[3] * 60 + t[4]) * 1000 + 0.5) }' "$1"
}

# One run: prints wall milliseconds, peak resident kilobytes and processor milliseconds.
# `times` runs in this shell, not in a subshell, to see this shell's children.
measure() {
  local start end
  times >"$runtime/before"
  start=$(date +%s%N)
  /usr/bin/time -f %M -o "$runtime/rss" "$1" >/dev/null 2>&1
  end=$(date +%s%N)
  times >"$runtime/after"
  echo "$(((end - start) / 1000000)) $(cat "$runtime/rss")" \
    "$(($(children_cpu "$runtime/after") - $(children_cpu "$runtime/before")))"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Alternates the two programs (after one unmeasured run of each, to warm the caches) and prints
# the medians, the ratios and the targets: start-up within 1.25x the floor, peak memory within 1.3x.
compare() {
  local platform=$1 i
  : >"$runtime/floor" && : >"$runtime/game"
  measure "$floor" >/dev/null && measure "$game" >/dev/null
  for ((i = 0; i < runs; i++)); do
    measure "$floor" >>"$runtime/floor"
    measure "$game" >>"$runtime/game"
  done
  local fw fm fc gw gm gc
  fw=$(cut -d' ' -f1 "$runtime/floor" | median)
  fm=$(cut -d' ' -f2 "$runtime/floor" | median)
  fc=$(cut -d' ' -f3 "$runtime/floor" | median)
  gw=$(cut -d' ' -f1 "$runtime/game" | median)
  gm=$(cut -d' ' -f2 "$runtime/game" | median)
  gc=$(cut -d' ' -f3 "$runtime/game" | median)
  awk -v p="$platform" -v n="$runs" -v fw="$fw" -v fm="$fm" -v fc="$fc" -v gw="$gw" -v gm="$gm" \
    -v gc="$gc" 'BEGIN {
    printf "%s (medians of %d runs)\n", p, n
    printf "  %-15s %10s %10s %8s %8s\n", "", "floor", "game", "ratio", "target"
    tw = gw / fw; tm = gm / fm
    printf "  %-15s %7d ms %7d ms %7.2fx %7.2fx  %s\n", "wall time", fw, gw, tw, 1.25, tw <= 1.25 ? "met" : "MISSED"
    printf "  %-15s %7.1f MB %7.1f MB %7.2fx %7.2fx  %s\n", "peak memory", fm / 1024, gm / 1024, tm, 1.3, tm <= 1.3 ? "met" : "MISSED"
    printf "  %-15s %7d ms %7d ms %7.2fx %8s  %s\n", "processor time", fc, gc, gc / fc, "", "(less moved by other load)"
  }'
}

QT_QPA_PLATFORM=offscreen compare offscreen

# The same comparison in a shell on an X server of its own.
export -f children_cpu measure median compare
export runtime runs floor game
"$xrun" 1280x1024 env QT_QPA_PLATFORM=xcb bash -c 'compare Xvfb'
