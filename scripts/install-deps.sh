#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Alimora needs.
# A second run, with everything present, returns at once.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-pdf-dev libgl-dev
  libsqlite3-dev sqlite3
  libssl-dev
  libhpdf-dev
  libcurl4-openssl-dev
  # ODBC: the driver manager, the Access driver that reads a legacy database
  # (read-only, which the conversion needs), and SQLite's driver, through
  # which the tests read a legacy-shaped database.
  unixodbc unixodbc-dev odbc-mdbtools libsqliteodbc
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils python3
  fonts-dejavu-core fonts-urw-base35
  # The one typeface of reports, on screen, on paper and embedded in PDFs.
  fonts-liberation2
  # The checked runs (./test.sh --sanitize --fuzz): Clang with its sanitizer
  # and libFuzzer runtimes, and llvm-symbolizer for readable reports.
  clang libclang-rt-dev llvm
)

# One query for all: the names of the installed packages.
installed=" $(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null |
  awk '$1 == "ii" { printf "%s ", $2 }' || true) "
missing=()
for p in "${packages[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The legacy conversion connects with the driver name of the older edition's
# connection string; mdbtools' driver answers to it.
access_driver="Microsoft Access Driver (*.mdb)"
if ! odbcinst -q -d -n "$access_driver" >/dev/null 2>&1; then
  mdb_library=$(dpkg -L odbc-mdbtools | grep -m1 '/libmdbodbc\.so$')
  printf '[%s]\nDescription=MDB Tools Access driver\nDriver=%s\nSetup=%s\nFileUsage=1\n' \
    "$access_driver" "$mdb_library" "$mdb_library" | $sudo odbcinst -i -d -r >/dev/null
fi
