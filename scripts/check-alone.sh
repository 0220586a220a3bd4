#!/usr/bin/env bash
# Checks that sources compile alone, as well as in their batch, in the built
# test build (cmake/CheckAlone.cmake): syntax only, each with its batch's
# flags.
# Usage: scripts/check-alone.sh [--all | base-revision]
#   --all           every source of a batch
#   base-revision   the sources changed since it, and for each header
#                   changed since it its own source (X.cpp beside X.h), or
#                   when it has none the sources that include it (default
#                   HEAD^1, the first parent: for a merge, everything the
#                   merged branch brought)
# A header with a source of its own that stops including what other sources
# take from it is caught by --all only.
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$root"
build=build/test
if [ "${1:-}" = "--all" ]; then
  exec cmake -DBUILD_DIR="$build" -DJOBS="$jobs" -P cmake/CheckAlone.cmake
fi
base="${1:-HEAD^1}"
if ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
  echo "check-alone: no revision $base; nothing compared" >&2
  exit 0
fi
list="$(mktemp)"
trap 'rm -f "$list"' EXIT
mapfile -t changed < <(git diff --name-only --diff-filter=AMR "$base" -- '*.cpp' '*.h')
for path in "${changed[@]}"; do
  case "$path" in
    *.cpp) echo "$path" ;;
    *.h)
      if [ -f "${path%.h}.cpp" ]; then
        echo "${path%.h}.cpp"
      else
        git grep -l -F "#include \"$path\"" -- '*.cpp' || true
      fi
      ;;
  esac
done | sort -u >"$list"
cmake -DBUILD_DIR="$build" -DSOURCES_FILE="$list" -DJOBS="$jobs" -P cmake/CheckAlone.cmake
