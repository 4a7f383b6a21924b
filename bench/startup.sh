#!/usr/bin/env bash
# Start-up time and peak memory of the game against two floors, all ending after their first
# paint: a bare Qt window of the same size, and that window showing one Korean label in the game's
# font set-up (the least a Korean program loads). Alternate runs, medians and ratios, offscreen and
# under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-deps

build=${MORVANE_BENCH_BUILD_DIR:-build-bench}
runs=${MORVANE_STARTUP_RUNS:-7}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target morvane_floor morvane_floor_korean morvane_startup morvane_xrun >/dev/null
floor=$build/bench/morvane_floor
korean=$build/bench/morvane_floor_korean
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

# Alternates the three programs (after one unmeasured run of each, to warm the caches) and prints
# the medians, the ratios to each floor and the targets: start-up within 1.15x the Korean floor,
# peak memory within 1.3x the bare floor.
compare() {
  local platform=$1 i name
  local -A programs=([floor]=$floor [korean]=$korean [game]=$game)
  for name in floor korean game; do
    : >"$runtime/$name"
    measure "${programs[$name]}" >/dev/null
  done
  for ((i = 0; i < runs; i++)); do
    for name in floor korean game; do
      measure "${programs[$name]}" >>"$runtime/$name"
    done
  done
  # For wall time, peak memory and processor time in turn: the medians of the floor, the Korean
  # floor and the game.
  local -a medians=()
  for i in 1 2 3; do
    medians+=("$(for name in floor korean game; do cut -d' ' -f$i "$runtime/$name" | median; done | xargs)")
  done
  awk -v p="$platform" -v n="$runs" -v wall="${medians[0]}" -v rss="${medians[1]}" \
    -v cpu="${medians[2]}" 'BEGIN {
    split(wall, w, " "); split(rss, m, " "); split(cpu, c, " ")
    printf "%s (medians of %d runs)\n", p, n
    printf "  %-15s %10s %10s %10s %9s %9s %8s\n", "", "floor", "Korean", "game", "/floor", "/Korean", "target"
    tw = w[3] / w[2]
    printf "  %-15s %7d ms %7d ms %7d ms %8.2fx %8.2fx %7.2fx  %s\n", "wall time", w[1], w[2], w[3],
      w[3] / w[1], tw, 1.15, tw <= 1.15 ? "met (against the Korean floor)" : "MISSED (against the Korean floor)"
    tm = m[3] / m[1]
    printf "  %-15s %7.1f MB %7.1f MB %7.1f MB %8.2fx %8.2fx %7.2fx  %s\n", "peak memory", m[1] / 1024,
      m[2] / 1024, m[3] / 1024, tm, m[3] / m[2], 1.3, tm <= 1.3 ? "met (against the floor)" : "MISSED (against the floor)"
    printf "  %-15s %7d ms %7d ms %7d ms %8.2fx %8.2fx %8s  %s\n", "processor time", c[1], c[2], c[3],
      c[3] / c[1], c[3] / c[2], "", "(less moved by other load)"
  }'
}

QT_QPA_PLATFORM=offscreen compare offscreen

# The same comparison in a shell on an X server of its own.
export -f children_cpu measure median compare
export runtime runs floor korean game
"$xrun" 1280x1024 env QT_QPA_PLATFORM=xcb bash -c 'compare Xvfb'
