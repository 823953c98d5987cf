#!/usr/bin/env bash
# Takes the window pictures of the help manuals anew from the picture test
# (tests/app/test_WindowPictures.cpp): every picture a manual's source names
# is copied from the test's output into scripts/data/documents/Help/pictures.
# Run it from a built build folder: scripts/update-manual-pictures.sh [build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
ALIMORA_WINDOW_PICTURES="$shots" QT_QPA_PLATFORM=offscreen ALIMORA_LIBRARY_DIR="$build/library" \
  "$build/test_app" --gtest_filter='WindowPictures.*' > /dev/null 2>&1
help=scripts/data/documents/Help
grep -ho '^%picture [^ ]*' "$help"/*.txt "$help"/parts/*.txt | sed 's/^%picture //' | sort -u |
  while read -r picture; do
    cp "$shots/$(basename "$picture")" "$help/$picture"
  done
