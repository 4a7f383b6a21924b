# Sourced by the measurement scripts once they have built into $build: a private runtime folder,
# gone when the script ends, and the program that runs a command on an X server of its own.
# shellcheck shell=bash

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
trap 'rm -rf "$runtime"' EXIT
# morvane_xrun WIDTHxHEIGHT COMMAND...: Xvfb on a free display, the command with DISPLAY set.
xrun=$build/tests/support/morvane_xrun
