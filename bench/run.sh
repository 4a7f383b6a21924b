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

runtime=$(mktemp -d)
chmod 700 "$runtime"
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime

status=0
for program in "${programs[@]}"; do
  echo "== $program"
  QT_QPA_PLATFORM=offscreen "$build/bench/$program" "$@" || status=1
  echo
done

# Xvfb picks a free display itself and writes its number to the descriptor given.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$runtime/display" 2>/dev/null &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do
  [ -s "$runtime/display" ] && break
  sleep 0.05
done
if [ -s "$runtime/display" ]; then
  echo "== morvane_handlers_bench under Xvfb"
  DISPLAY=:$(head -n1 "$runtime/display") QT_QPA_PLATFORM=xcb \
    "$build/bench/morvane_handlers_bench" "$@" || status=1
else
  echo "Xvfb did not start" >&2
  status=1
fi
exit $status
