#!/usr/bin/env bash
# Builds the Debian package from a build folder into a temporary folder and checks its files, its
# dependencies and that apt could install it:
# check_debian_package.sh <build folder> <app id> <version> <icon size>...
set -euo pipefail
build=$1 app_id=$2 version=$3
shift 3
sizes=("$@")

for tool in dpkg-deb dpkg-shlibdeps file; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (tools/setup-deps installs it)"
    exit 77
  fi
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  exit 1
fi
deb=$out/morvane_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
  echo "FAILED: cpack made no $deb"
  ls "$out"
  exit 1
fi

failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
expected=(
  ./usr/bin/morvane
  "./usr/share/applications/$app_id.desktop"
  "./usr/share/metainfo/$app_id.metainfo.xml"
)
for size in "${sizes[@]}"; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
  grep -qxF "$file" <<<"$files" || fail "the package lacks $file"
done

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = morvane ] || fail "the package is named '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "the package version is '$(field Version)'"
[ -n "$(field Maintainer)" ] || fail "the package names no maintainer"
[ -n "$(field Description)" ] || fail "the package has no description"
# Depends lists packages separated by commas, each perhaps with a version in brackets.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for package in libqt6widgets6 libqt6gui6 fonts-nanum qt6-qpa-plugins; do
  grep -qxF "$package" <<<"$depends" || fail "the package does not depend on $package: $(field Depends)"
done

# A simulated install resolves every dependency against what apt knows, so a misspelt package
# name fails here rather than on a player's machine.
if command -v apt-get >/dev/null; then
  apt-get install --simulate --no-install-recommends "$deb" >"$out/apt.log" 2>&1 ||
    fail "apt-get could not install the package: $(cat "$out/apt.log")"
fi

exit $failed
