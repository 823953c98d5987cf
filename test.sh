#!/usr/bin/env bash
# Builds Alimora and runs every test. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
# The layout check costs seconds, so it runs before the build.
./scripts/check-format.sh
build_dir=${ALIMORA_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build "$build_dir"
export QT_QPA_PLATFORM=offscreen
cd "$build_dir"
ctest --output-on-failure -j"$(nproc)"
