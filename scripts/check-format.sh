#!/usr/bin/env bash
# Fails, naming the files, when a source or test file is not laid out as
# .clang-format says. Fix them with: clang-format -i <files>
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find src tests bench tools scripts fuzz -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
if report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then exit 0; fi
echo "These files are not formatted (clang-format -i fixes them):" >&2
grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2 || echo "$report" >&2
exit 1
