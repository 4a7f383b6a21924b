# Sourced by the measurement scripts: a private runtime folder, and an Xvfb on a free display,
# both gone when the script ends.
# shellcheck shell=bash

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT

# Starts Xvfb with a 1280 x 1024 screen and sets xvfb_display to its display (":N"); fails when it
# does not come up. Xvfb picks a free display itself and writes its number to the descriptor given.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$runtime/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  local i
  for ((i = 0; i < 100; i++)); do
    [ -s "$runtime/display" ] && break
    sleep 0.05
  done
  [ -s "$runtime/display" ] || { echo "Xvfb did not start" >&2; return 1; }
  xvfb_display=:$(head -n1 "$runtime/display")
}
