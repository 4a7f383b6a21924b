#!/usr/bin/env bash
# Runs tools/setup-deps as a user with and without sudo and as root, on a PATH that holds a few
# ordinary tools and fakes of id, dpkg-query, sudo and apt-get, and checks what it installs, how,
# and what it tells a user who cannot install: setup_deps_test.sh <source folder>
set -euo pipefail
script=$1/tools/setup-deps
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bin=$work/bin
mkdir "$bin"
# The ordinary tools a shell script may use, and nothing that installs.
for tool in bash env cat grep sed awk tr sort head tail; do
  ln -s "$(command -v "$tool")" "$bin/"
done
fake() {
  printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"$bin/$1"
  chmod +x "$bin/$1"
}
fake id '[ "$1" = -u ] && echo "$FAKE_UID"'
# Every package asked about is installed but those named in FAKE_MISSING: the first of those was
# removed and left its configuration behind, dpkg has never seen the others.
fake dpkg-query '
status=0 removed=no
for p in "${@:3}"; do
  if [[ " $FAKE_MISSING " != *" $p "* ]]; then
    echo "$p install ok installed"
  elif [ $removed = no ]; then
    echo "$p deinstall ok config-files"
    removed=yes
  else
    echo "dpkg-query: no packages found matching $p" >&2
    status=1
  fi
done
exit $status'
fake apt-get 'echo "apt-get $* (DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-})" >>"$FAKE_LOG"; exit "${FAKE_APT_STATUS:-0}"'
# Stands for sudo only where a case puts it on the PATH; like sudo, it clears the environment.
fake sudo.fake 'echo sudo >>"$FAKE_LOG"; exec env -i PATH="$PATH" FAKE_LOG="$FAKE_LOG" "$@"'

# Sorts the words after the first four, so the packages of an install line compare as a set.
packages_as_set() {
  local words
  read -ra words <<<"$1"
  echo "${words[*]:0:4} $(printf '%s\n' "${words[@]:4}" | sort | tr '\n' ' ')"
}

failed=0
# check <case> <uid> <with sudo: yes/no> <arguments> <missing packages> <apt-get status>
#       <expected exit status> <expected log> <expected line of the error output, or empty>
check() {
  local name=$1 uid=$2 sudo=$3 args=$4 missing=$5 apt_status=$6 want_status=$7 want_log=$8 want_line=$9
  rm -f "$bin/sudo" "$work/log" && touch "$work/log"
  [ "$sudo" = yes ] && ln -s sudo.fake "$bin/sudo"
  local status=0
  # shellcheck disable=SC2086
  env -i PATH="$bin" FAKE_UID="$uid" FAKE_MISSING="$missing" FAKE_APT_STATUS="$apt_status" \
    FAKE_LOG="$work/log" "$script" $args >"$work/out" 2>"$work/err" || status=$?
  local log
  log=$(cat "$work/log")
  if [ "$status" != "$want_status" ]; then
    echo "FAILED: $name: exit status $status, expected $want_status"
    failed=1
  fi
  if [ "$log" != "$want_log" ]; then
    printf 'FAILED: %s: ran\n%s\nexpected\n%s\n' "$name" "$log" "$want_log"
    failed=1
  fi
  if [ -n "$want_line" ]; then
    local line found=no
    while IFS= read -r line; do
      [ "$(packages_as_set "$line")" = "$(packages_as_set "$want_line")" ] && found=yes
    done <"$work/err"
    if [ $found = no ]; then
      printf 'FAILED: %s: no line "%s" in the error output:\n%s\n' "$name" "$want_line" "$(cat "$work/err")"
      failed=1
    fi
  fi
  if grep -q 'command not found' "$work/err"; then
    printf 'FAILED: %s: %s\n' "$name" "$(cat "$work/err")"
    failed=1
  fi
}

# What the fakes log for each step of an install, and the line a user without sudo is shown.
update="apt-get update -qq (DEBIAN_FRONTEND=noninteractive)"
installs() { echo "apt-get install -y --no-install-recommends $* (DEBIAN_FRONTEND=noninteractive)"; }
line() { echo "  apt-get install -y --no-install-recommends $*"; }
nl=$'\n'

check "user without sudo, packages missing" 1000 no "" "g++ fonts-nanum" 0 \
  1 "" "$(line g++ fonts-nanum)"
check "user without sudo, nothing missing" 1000 no "" "" 0 \
  0 "" ""
check "user without sudo, clang missing but not asked for" 1000 no "" "clang llvm" 0 \
  0 "" ""
check "user without sudo, clang asked for" 1000 no sanitize "cmake clang llvm" 0 \
  1 "" "$(line cmake clang llvm)"
check "user with sudo" 1000 yes "" cmake 0 \
  0 "sudo$nl$update${nl}sudo$nl$(installs cmake)" ""
check "root" 0 no sanitize libclang-rt-dev 0 \
  0 "$update$nl$(installs libclang-rt-dev)" ""
check "root, the screen reader asked for" 0 no screenreader "orca openbox" 0 \
  0 "$update$nl$(installs openbox orca)" ""
check "root, only the game asked for" 0 no play "g++ qt6-wayland libgtest-dev xvfb openbox mutter kwin-x11 weston orca" 0 \
  0 "$update$nl$(installs g++ qt6-wayland)" ""
check "root, the game and the tests asked for" 0 no "play test" "g++ openbox" 0 \
  0 "$update$nl$(installs g++ openbox)" ""
check "root, apt-get fails" 0 no "" cmake 100 \
  100 "$update" ""
check "unknown purpose" 0 no fuzz cmake 0 \
  2 "" "usage: tools/setup-deps [play] [test] [sanitize] [screenreader]"
exit $failed
