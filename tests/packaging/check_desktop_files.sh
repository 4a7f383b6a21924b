#!/usr/bin/env bash
# Installs the desktop files from a build folder into a temporary root and validates them as a
# desktop would see them: check_desktop_files.sh <build folder> <app id> <version> <icon size>...
set -euo pipefail
build=$1 app_id=$2 version=$3
shift 3
sizes=("$@")

for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (tools/setup-deps installs it)"
    exit 77
  fi
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --component desktop --prefix "$root/usr" >/dev/null
share=$root/usr/share
desktop=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml

desktop-file-validate "$desktop"
# Validating the tree also checks that the metadata's launchable names an installed desktop entry.
# The game has no web page yet: AppStream 1.0 (Debian 13) warns of the missing homepage and fails
# the metadata for it, AppStream 0.16 (Debian 12) knows no such check and refuses to be told of it.
overrides=()
if [[ $(appstreamcli --version) =~ AppStream\ version:\ ([0-9]+) ]] && ((BASH_REMATCH[1] >= 1)); then
  overrides=(--override=url-homepage-missing=info)
fi
appstreamcli validate-tree --no-net "${overrides[@]}" "$root"

failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in "${sizes[@]}"; do
  file=$share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$file" ] || fail "the desktop entry's icon $icon has no $size px picture ($file)"
done

# The program is free software; the metadata itself is free for anyone to reuse, as software
# centres require.
element() { sed -n "s:.*<$1>\\(.*\\)</$1>.*:\\1:p" "$metainfo"; }
[ "$(element project_license)" = GPL-3.0-or-later ] ||
  fail "the metadata gives the program's licence as '$(element project_license)'"
[ "$(element metadata_license)" = CC0-1.0 ] ||
  fail "the metadata gives its own licence as '$(element metadata_license)'"

newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] ||
  fail "the newest release in the metadata is '$newest', the program's version is $version"

exit $failed
