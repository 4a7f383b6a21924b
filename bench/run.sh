#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them on the offscreen platform: the rules (with the
# check that the placement check and the transforms allocate nothing), the renderer and a whole
# game, and the main window's handlers. Extra arguments go to every benchmark program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-deps

build=${MORVANE_BENCH_BUILD_DIR:-build-bench}
programs=(morvane_rules_bench morvane_render_bench morvane_handlers_bench)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target "${programs[@]}" >/dev/null

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen

status=0
for program in "${programs[@]}"; do
  echo "== $program"
  "$build/bench/$program" "$@" || status=1
  echo
done
exit $status
