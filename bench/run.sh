#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them on the offscreen platform: the rules (with the
# check that the placement check and the transforms allocate nothing), the renderer and a whole
# game, and the main window's handlers; then the handlers again on an X server (Xvfb), where the
# pointer's events and the idle cost are those of a desktop. Extra arguments go to every
# benchmark program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-deps

build=${MORVANE_BENCH_BUILD_DIR:-build-bench}
programs=(morvane_rules_bench morvane_render_bench morvane_handlers_bench)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target "${programs[@]}" morvane_xrun >/dev/null

. bench/runtime.sh

status=0
for program in "${programs[@]}"; do
  echo "== $program"
  QT_QPA_PLATFORM=offscreen "$build/bench/$program" "$@" || status=1
  echo
done

echo "== morvane_handlers_bench under Xvfb"
"$xrun" 1280x1024 env QT_QPA_PLATFORM=xcb "$build/bench/morvane_handlers_bench" "$@" || status=1
exit $status
