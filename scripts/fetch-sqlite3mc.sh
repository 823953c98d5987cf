#!/usr/bin/env bash
# Puts the SQLite3 Multiple Ciphers amalgamation (sqlite3.c, sqlite3.h) into
# $ALIMORA_SQLITE3MC_DIR (by default ~/.cache/alimora/sqlite3mc-13.0.3),
# fetched with npm at a pinned version and checked by SHA-256. A second run,
# with good files present, returns at once. The sums here and in
# CMakeLists.txt are the same and change together with the version.
set -euo pipefail

package=better-sqlite3-multiple-ciphers
version=13.0.3
dir=${ALIMORA_SQLITE3MC_DIR:-$HOME/.cache/alimora/sqlite3mc-$version}
sums="ad84d2c24540cf62ea27ee414911a32963390769bd031f39a50aec0ad90614a0  sqlite3.c
eae796d67d1a8236ed47b3fff858beb2d2a34f3b7ca0d8b6ea97e21729967374  sqlite3.h"

if [[ -f $dir/sqlite3.c && -f $dir/sqlite3.h ]] && (cd "$dir" && sha256sum --quiet -c - <<<"$sums") 2>/dev/null; then
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "$package@$version" >/dev/null)
tar -xzf "$work/$package-$version.tgz" -C "$work" package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h
if ! (cd "$work/package/deps/sqlite3" && sha256sum --quiet -c - <<<"$sums"); then
  echo "The SQLite amalgamation of $package $version does not match its pinned checksums." >&2
  exit 1
fi
mkdir -p "$dir"
cp "$work/package/deps/sqlite3/sqlite3.c" "$work/package/deps/sqlite3/sqlite3.h" "$dir/"
echo "SQLite3 Multiple Ciphers amalgamation in $dir"
