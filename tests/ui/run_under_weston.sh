#!/usr/bin/env bash
# Runs a command as the only client of a headless Wayland compositor (weston) of its own, with no
# X display to fall back to: run_under_weston.sh COMMAND [ARGUMENT...]. Ends with 77 (skipped)
# where weston or Qt's Wayland plugin is missing.
set -euo pipefail
if ! command -v weston >/dev/null; then
  echo "weston is missing (tools/setup-deps installs it)"
  exit 77
fi
if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null; then
  echo "Qt's Wayland plugin is missing (tools/setup-deps installs qt6-wayland)"
  exit 77
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston=
cleanup() {
  [ -n "$weston" ] && kill "$weston" 2>/dev/null && wait "$weston" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=wayland-test \
  --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston=$!
# The socket is there once weston listens; a client that comes early is served when it runs.
for ((i = 0; i < 200; i++)); do
  [ -S "$runtime/wayland-test" ] && break
  kill -0 "$weston" 2>/dev/null || break
  sleep 0.05
done
if [ ! -S "$runtime/wayland-test" ]; then
  echo "weston did not start:" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland \
  "$@"
