#!/usr/bin/env bash
# Builds Alimora and runs every test. Installs what is missing first.
#   --sanitize  then builds every test with AddressSanitizer and
#               UndefinedBehaviorSanitizer (Clang, in build-sanitize) and runs
#               them with leak detection on; any report fails the run.
#   --fuzz      then runs each fuzz target of fuzz/ on its reproducers and for
#               about 20 seconds from its corpus; a crash fails the run.
set -euo pipefail
cd "$(dirname "$0")"
checked=()
for arg in "$@"; do
  case "$arg" in
    --sanitize) checked+=(--tests) ;;
    --fuzz) checked+=(--fuzz) ;;
    *) echo "usage: $0 [--sanitize] [--fuzz]" >&2; exit 2 ;;
  esac
done
./scripts/install-deps.sh
# The layout and layer checks cost seconds, so they run before the build.
./scripts/check-format.sh
./scripts/check-layers.sh
build_dir=${ALIMORA_BUILD_DIR:-build}
# The libraries compile in batches here: a first build is most of this
# script's time.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DALIMORA_UNITY_LIBRARIES=ON
cmake --build "$build_dir"
(
  export QT_QPA_PLATFORM=offscreen
  cd "$build_dir"
  ctest --output-on-failure -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}"
)
if [[ ${#checked[@]} -gt 0 ]]; then
  ALIMORA_PREBUILT_LIBRARY="$(cd "$build_dir" && pwd)/library" ./scripts/run-checked.sh "${checked[@]}"
fi
