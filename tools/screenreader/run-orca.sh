#!/usr/bin/env bash
# Runs the game under Orca, the screen reader of Debian's desktops, on a private desktop, plays
# keys and prints what Orca said after each (its SPEECH OUTPUT lines), so that the whole game can
# be checked by ear without a screen:
#
#   tools/screenreader/run-orca.sh [-s STEPS] [-o DIR] [-n] [-q] -- PROGRAM [ARGS...]
#
#   -s STEPS  the steps to play ("-" for standard input), one a line:
#               expect REGEX     waits up to 10 s for a new SPEECH OUTPUT line that matches the
#                                extended regular expression; the words said are quoted, so
#                                "'1행" matches words that begin with it; expect/30 waits 30 s
#               settle [MS]      waits until Orca has said nothing for MS ms (700 by default)
#               steps COMMAND    runs the shell command in the desktop and plays its output as
#                                steps (genkeyplan writes a whole game so)
#               # ...            a comment
#               anything else    an xdotool command: key Tab, key alt+question, type abc
#   -o DIR    keeps the logs there: orca.log (Orca's whole debug log), program.log, ...
#   -n        no Orca: atspi_probe.py prints the focus events and the notifications instead, and
#             expect and settle watch its lines
#   -q        prints only what was said, without the steps
# Exits with 1 when an expect waited in vain or the program or Orca did not come up; 2 when the
# desktop did not, 77 when a part of it is missing.
#
# The desktop (an X server, a session bus, the accessibility bus and its registry, and openbox,
# which gives windows the keyboard as they open and close) is the tests' morvane_xrun, built in
# build/ (or MORVANE_BUILD_DIR); the script runs itself again inside it, with the environment
# passed through (a locale too), and the desktop goes when the script ends. Orca needs no speech
# server: it writes what it would say to its debug log, and orca-live.py starts it without one,
# whatever speech modules are installed. The game runs with Qt's accessibility switched on; each
# process started here is stopped by its id.
set -u

here=$(cd "$(dirname "$0")" && pwd)
arguments=("$@")
steps_file="" keep="" probe=0 quiet=0
while getopts "s:o:nq" option; do
  case $option in
  s) steps_file=$OPTARG ;;
  o) keep=$OPTARG ;;
  n) probe=1 ;;
  q) quiet=1 ;;
  *) sed -n '2,22p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ "${1:-}" = "--" ] && shift
[ $# -ge 1 ] || { sed -n '2,22p' "$0"; exit 2; }
app_name=$(basename "$1")

if [ -z "${RUN_ORCA_DESKTOP:-}" ]; then
  "$here/../setup-deps" screenreader || exit 1
  build=${MORVANE_BUILD_DIR:-build}
  cmake --build "$build" --target morvane_xrun >/dev/null ||
    { echo "cannot build morvane_xrun in $build: build the tests there first (./test)" >&2; exit 1; }
  RUN_ORCA_DESKTOP=1 exec "$build/tests/support/morvane_xrun" --accessibility \
    --window-manager openbox 1280x1024 "$0" "${arguments[@]}"
fi

work=$(mktemp -d /tmp/run-orca.XXXXXX)
out=${keep:-$work}
mkdir -p "$out"
log=$out/orca.log
: >"$log"
pids=()
failed=0
started=$(date +%s.%N)
stage() {
  [ $quiet = 1 ] ||
    awk -v now="$(date +%s.%N)" -v t0="$started" -v m="$*" 'BEGIN { printf "[%6.2f s] %s\n", now - t0, m }' >&2
}

# Runs the command every 50 ms until it succeeds, for at most $1 seconds.
wait_for() {
  local limit=$1
  shift
  local end=$(($(date +%s%N) + limit * 1000000000))
  until "$@" >/dev/null 2>&1; do
    [ "$(date +%s%N)" -lt $end ] || return 1
    sleep 0.05
  done
}

descendants() {
  local child
  for child in $(pgrep -P "$1"); do
    descendants "$child"
    echo "$child"
  done
}

cleanup() {
  trap '' INT TERM
  local pid all=() i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    all+=($(descendants "${pids[i]}") "${pids[i]}")
  done
  # A speech-dispatcher leaves the process tree as it starts; one that something on this desktop
  # spawned is known by its socket in the desktop's runtime folder. It may not heed TERM while its
  # speech module waits on a sound device.
  for pid in $(pgrep -f -- "--socket-path $XDG_RUNTIME_DIR/"); do
    all+=($(descendants "$pid") "$pid")
  done
  # Orca's log is written line by line, so killing it loses nothing.
  [ -n "${orca_pid:-}" ] && kill -KILL "$orca_pid" 2>/dev/null
  for pid in "${all[@]}"; do kill -TERM "$pid" 2>/dev/null; done
  for pid in "${all[@]}"; do
    wait_for 3 bash -c "! kill -0 $pid" || kill -KILL "$pid" 2>/dev/null
  done
  wait 2>/dev/null
}
trap 'cleanup; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
stage "desktop on $DISPLAY"

"$@" >"$out/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)
/usr/bin/python3 "$here/atspi_probe.py" wait-app "$app_name" ||
  { echo "$app_name is not on the accessibility bus" >&2; exit 1; }
wait_for 10 bash -c "xdotool search --onlyvisible --pid $program_pid | grep -qx \"\$(xdotool getwindowfocus)\"" ||
  stage "warning: the program's window has not got the keyboard"
stage "$app_name (pid $program_pid)"

if [ $probe = 1 ]; then
  spoken="^object:"
  /usr/bin/python3 "$here/atspi_probe.py" listen --app "$app_name" >"$log" 2>"$out/probe.log" &
  pids+=($!)
  wait_for 15 grep -qx READY "$log" || { echo "atspi_probe.py did not start" >&2; exit 1; }
else
  spoken="SPEECH OUTPUT: "
  mkdir "$work/orca-settings"
  /usr/bin/python3 "$here/orca-live.py" -u "$work/orca-settings" --debug-file "$log" \
    >"$out/orca.out" 2>&1 &
  orca_pid=$!
  # Killed at the end; the shell need not say so.
  disown "$orca_pid"
  pids+=($orca_pid)
  # Logged just before Orca starts listening.
  wait_for 30 grep -q "ORCA: Starting registry" "$log" || { echo "Orca did not start" >&2; exit 1; }
  stage "Orca (pid $orca_pid)"
fi

log_size() { stat -c %s "$log"; }

# Waits until the log has not grown for $1 ms, 15 s at most.
settle() {
  local still=$1 size last stable=0 end=$(($(date +%s%N) + 15000000000))
  last=$(log_size)
  while [ $stable -lt "$still" ] && [ "$(date +%s%N)" -lt $end ]; do
    sleep 0.1
    size=$(log_size)
    if [ "$size" = "$last" ]; then stable=$((stable + 100)); else stable=0 last=$size; fi
  done
}

# An expect looks at what was said after this offset of the log, and moves it past its line.
cursor=0
expect_speech() {
  local regex=$1 limit=$2 end line
  end=$(($(date +%s%N) + limit * 1000000000))
  while [ "$(date +%s%N)" -lt $end ]; do
    line=$(tail -c +$((cursor + 1)) "$log" | grep -a -n -m1 -E "$spoken.*($regex)" | head -1)
    if [ -n "$line" ]; then
      cursor=$((cursor + $(tail -c +$((cursor + 1)) "$log" | head -n "${line%%:*}" | wc -c)))
      return 0
    fi
    sleep 0.05
  done
  echo "EXPECT WAITED IN VAIN: $regex" >&2
  failed=1
}

marks=() # "offset<TAB>step", for the report
play_steps() {
  local step verb rest
  while IFS= read -r step || [ -n "$step" ]; do
    step=${step%%$'\r'}
    case $step in '' | '#'*) continue ;; esac
    read -r verb rest <<<"$step"
    if [ "$verb" = steps ]; then
      play_steps < <(bash -c "$rest")
      continue
    fi
    marks+=("$(log_size)	$step")
    stage "$step"
    case $verb in
    expect) expect_speech "$rest" 10 ;;
    expect/*) expect_speech "$rest" "${verb#expect/}" ;;
    settle) settle "${rest:-700}" ;;
    *)
      cursor=$(log_size)
      eval "xdotool $step"
      ;;
    esac
  done
}

settle 700
marks+=("0	(start)")
stage "ready"
if [ -n "$steps_file" ]; then
  [ "$steps_file" = "-" ] && steps_file=/dev/stdin
  play_steps <"$steps_file"
  settle 700
fi
trap - EXIT
cleanup
stage "ended"

if [ $quiet = 1 ]; then
  grep -a -o -E "$spoken.*" "$log"
else
  marks+=("$(log_size)	")
  for ((i = 0; i < ${#marks[@]} - 1; i++)); do
    from=${marks[i]%%	*}
    to=${marks[i + 1]%%	*}
    echo "### ${marks[i]#*	}"
    tail -c +$((from + 1)) "$log" | head -c $((to - from)) | grep -a -o -E "$spoken.*" | sed 's/^/  /'
  done
fi
rm -rf "$work"
exit $failed
