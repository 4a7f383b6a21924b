#!/usr/bin/env bash
# Runs commands on morvane_xrun's desktop with the accessibility bus and openbox, as the
# accessibility test and the screen-reader run do, and checks what the command finds there (the
# screen of the size asked for, the window manager, the accessibility registry, folders of its
# own, Qt's accessibility switched on, the caller's locale), that its status comes back, that a
# TERM sent to the runner reaches the command, and that nothing of the desktop is left after
# either: xrun_test.sh <morvane_xrun>
# Skipped (77) where a part of the desktop is missing here.
set -uo pipefail
xrun=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the command prints of the desktop, then the processes of the desktop, which must be gone
# once the runner has ended.
cat >"$work/inside" <<'EOF'
echo "screen $(xdotool getdisplaygeometry)"
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && echo "window manager"
address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress | tr -d ' ')
dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry | grep -q 'boolean true' &&
  echo "accessibility registry"
echo "runtime $(stat -c %a "$XDG_RUNTIME_DIR")"
for name in XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME; do
  [[ ${!name} != "$HOME"* && ${!name} == "${XDG_CONFIG_HOME%/*}"/* ]] && echo "$name own"
done
echo "qt $QT_ACCESSIBILITY $QT_LINUX_ACCESSIBILITY_ALWAYS_ON"
echo "locale $LANG $LC_ALL $LOCPATH"
# The runner's descendants, and whatever carries the desktop's runtime folder in its environment
# (a service a bus started, which leaves the tree).
descendants() {
  local child
  for child in $(pgrep -P "$1"); do
    [ "$child" = $$ ] || { echo "$child" && descendants "$child"; }
  done
}
{
  descendants "$PPID"
  grep -lzx "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3
} >"$PIDS"
EOF

failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
# Whether a process of the desktop listed in $1 is still there, after a short while for it to go.
left_behind() {
  local pid i alive
  for ((i = 0; i < 50; i++)); do
    alive=no
    for pid in $(cat "$1"); do
      kill -0 "$pid" 2>/dev/null && alive=yes
    done
    [ $alive = no ] && return 1
    sleep 0.1
  done
  ps -o pid,cmd -p "$(paste -sd, "$1")"
}

status=0
PIDS=$work/pids LANG=ko_KR.UTF-8 LC_ALL=ko_KR.UTF-8 LOCPATH=$work/locales HOME=$work/home \
  "$xrun" --accessibility --window-manager openbox 640x480 bash -c ". $work/inside; exit 3" \
  >"$work/out" 2>"$work/err" || status=$?
[ $status = 77 ] && { echo "SKIPPED: $(cat "$work/err")"; exit 77; }
expected="screen 640 480
window manager
accessibility registry
runtime 700
XDG_CONFIG_HOME own
XDG_DATA_HOME own
XDG_CACHE_HOME own
qt 1 1
locale ko_KR.UTF-8 ko_KR.UTF-8 $work/locales"
[ "$(cat "$work/out")" = "$expected" ] ||
  fail "the command found$(printf '\n%s' "$(cat "$work/out" "$work/err")")"
[ $status = 3 ] || fail "the command's status 3 came back as $status"
[ -s "$work/pids" ] || fail "no process of the desktop listed"
left_behind "$work/pids" && fail "the desktop left processes behind"

# A TERM to the runner alone, while the command runs.
: >"$work/pids"
PIDS=$work/pids "$xrun" --accessibility --window-manager openbox 640x480 bash -c \
  ". $work/inside >/dev/null; trap 'kill \$!; exit 5' TERM; echo ready; sleep 60 & wait" \
  >"$work/out" 2>&1 &
runner=$!
for ((i = 0; i < 600; i++)); do
  grep -q ready "$work/out" && break
  sleep 0.05
done
kill -TERM $runner
status=0
wait $runner || status=$?
[ $status = 5 ] || fail "after a TERM to the runner the status was $status: $(cat "$work/out")"
left_behind "$work/pids" && fail "after a TERM, the desktop left processes behind"
exit $failed
