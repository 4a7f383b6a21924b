#!/usr/bin/env bash
# Fails when a C++ file that git tracks is not laid out as the project's .clang-format says, and
# names each one with the first lines clang-format would change: format_test.sh <source folder>
# Skipped (77) where clang-format is missing or the folder is no git checkout.
set -euo pipefail
cd "$1"
command -v clang-format >/dev/null || { echo "SKIPPED: clang-format is missing (tools/setup-deps installs it)"; exit 77; }
files=$(git ls-files -- '*.cpp' '*.h' 2>/dev/null) || { echo "SKIPPED: $1 is no git checkout"; exit 77; }
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files
