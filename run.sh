#!/usr/bin/env bash
# Builds Alimora (release) and starts it. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
build_dir=${ALIMORA_RELEASE_DIR:-build-release}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir" --target alimora
exec "$build_dir/alimora" "$@"
