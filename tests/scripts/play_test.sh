#!/usr/bin/env bash
# Starts ./play directly and through symlinks from another folder, in a copy of the source tree
# whose set-up script, cmake and game are fakes, and checks that it installs what the game alone
# needs, builds it without the tests in a folder of its own and starts the game of the tree it
# lives in: play_test.sh <source folder>
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tree=$work/tree
mkdir -p "$tree/tools" "$tree/build-play/ui" "$work/bin" "$work/elsewhere" "$work/with space"
cp "$1/play" "$tree/play"
fake() {
  printf '#!%s\necho "%s $* in $PWD" >>"%s"\n' "$(command -v bash)" "$2" "$work/log" >"$1"
  chmod +x "$1"
}
fake "$tree/tools/setup-deps" setup-deps
fake "$tree/build-play/ui/morvane" morvane
fake "$work/bin/cmake" cmake

ln -s ../tree/play "$work/elsewhere/play"
ln -s play "$work/elsewhere/chain"
ln -s "$tree/play" "$work/with space/play"

expected="setup-deps play in $tree
cmake -S . -B build-play -G Ninja -DBUILD_TESTING=OFF in $tree
cmake --build build-play --target morvane in $tree
morvane  in $tree"

failed=0
for how in "$tree/play" "$work/elsewhere/play" "$work/elsewhere/chain" "$work/with space/play"; do
  : >"$work/log"
  if ! (cd "$work/elsewhere" && PATH="$work/bin:$PATH" "$how" >/dev/null 2>"$work/err"); then
    echo "FAILED: $how: $(cat "$work/err")"
    failed=1
  elif [ "$(cat "$work/log")" != "$expected" ]; then
    printf 'FAILED: %s ran\n%s\n' "$how" "$(cat "$work/log")"
    failed=1
  fi
done
exit $failed
