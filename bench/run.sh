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
cmake --build "$build" --target "${programs[@]}" >/dev/null

. bench/xserver.sh

status=0
for program in "${programs[@]}"; do
  echo "== $program"
  QT_QPA_PLATFORM=offscreen "$build/bench/$program" "$@" || status=1
  echo
done

if start_xvfb; then
  echo "== morvane_handlers_bench under Xvfb"
  DISPLAY=$xvfb_display QT_QPA_PLATFORM=xcb "$build/bench/morvane_handlers_bench" "$@" || status=1
else
  status=1
fi
exit $status
