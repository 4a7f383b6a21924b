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
  ./usr/share/doc/morvane/copyright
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
# Qt's Wayland plugin is recommended, not required: X11 desktops need none of its libraries.
recommends=$(field Recommends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
grep -qxF qt6-wayland <<<"$recommends" || fail "the package does not recommend qt6-wayland: $(field Recommends)"
if grep -qxF qt6-wayland <<<"$depends"; then
  fail "the package depends on qt6-wayland: $(field Depends)"
fi

# The copyright file in Debian's machine-readable format: a header naming the format, then
# paragraphs of fields, each Files paragraph with its copyright and licence, and the text of every
# licence that a Files paragraph names alone in a paragraph of its own.
# Prints each fault, and the licence of all files (Files: *) last.
read_copyright() {
  awk '
    function fault(text) { print "FAULT: " text }
    function paragraph(    short) {
      if (count == 0) return
      if (++paragraphs == 1) {
        if (field["Format"] != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
          fault("the header gives no known Format: " field["Format"])
      } else if ("Files" in field) {
        if (!("Copyright" in field)) fault("Files: " field["Files"] " has no Copyright")
        if (!("License" in field)) fault("Files: " field["Files"] " has no License")
        short = field["License"]
        if (short !~ /\n/) named[short] = 1
        sub(/\n.*/, "", short)
        if (field["Files"] == "*") everything = short
      } else if ("License" in field) {
        short = field["License"]
        if (short !~ /\n/) fault("the paragraph of License: " short " has no text")
        sub(/\n.*/, "", short)
        given[short] = 1
      } else {
        fault("a paragraph with neither Files nor License, at line " NR)
      }
      delete field
      count = 0
      last = ""
    }
    /^[ \t]*$/ { paragraph(); next }
    /^[ \t]/ {
      if (last == "") fault("line " NR " continues no field")
      else field[last] = field[last] "\n" $0
      next
    }
    /^[!-9;-~]+:/ {
      last = substr($0, 1, index($0, ":") - 1)
      if (last in field) fault("field " last " twice in a paragraph, at line " NR)
      field[last] = substr($0, index($0, ":") + 1)
      sub(/^[ \t]+/, "", field[last])
      sub(/[ \t]+$/, "", field[last])
      count++
      next
    }
    { fault("line " NR " is neither a field nor its continuation") }
    END {
      paragraph()
      for (short in named)
        if (!(short in given)) fault("no text of the licence " short)
      print everything
    }' "$1"
}

copyright=$out/copyright
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/morvane/copyright >"$copyright" ||
  fail "could not read the copyright file from the package"
report=$(read_copyright "$copyright")
while IFS= read -r fault; do
  fail "copyright: ${fault#FAULT: }"
done < <(grep '^FAULT: ' <<<"$report" || true)
# The copyright file names licences as Debian does (GPL-3+), the metadata as SPDX does
# (GPL-3.0-or-later): both must give the program the same licence.
metainfo_license=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./usr/share/metainfo/$app_id.metainfo.xml" |
  sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p')
everything=$(tail -n 1 <<<"$report")
[ "$everything" = "$(sed 's/\.0-or-later$/+/; s/\.0-only$//' <<<"$metainfo_license")" ] ||
  fail "the copyright file licenses all files under '$everything', the metadata under '$metainfo_license'"
# Debian keeps the full texts of common licences; a reference to one that is not there is a typo.
while IFS= read -r text; do
  [ -f "$text" ] || fail "the copyright file refers to $text, which Debian does not have"
done < <(grep -o '/usr/share/common-licenses/[A-Za-z0-9.+-]*' "$copyright" | sort -u)

# A simulated install resolves every dependency against what apt knows, so a misspelt package
# name fails here rather than on a player's machine.
if command -v apt-get >/dev/null; then
  apt-get install --simulate --no-install-recommends "$deb" >"$out/apt.log" 2>&1 ||
    fail "apt-get could not install the package: $(cat "$out/apt.log")"
fi

exit $failed
