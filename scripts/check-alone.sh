#!/usr/bin/env bash
# Checks that sources compile alone, as well as in their batch, in the built
# test build (cmake/CheckAlone.cmake): syntax only, each with its batch's
# flags.
# Usage: scripts/check-alone.sh [--all | --since-passed | base-revision]
#   --all           every source of a batch
#   --since-passed  the sources changed since the nearest ancestor of HEAD
#                   that this machine saw pass (the record below), or every
#                   source when it saw none; a pass of a clean checkout
#                   records HEAD. CI's fresh clone has no build of its own
#                   to remember a pass in, so the record lives beside the
#                   compiler cache, outside the checkout.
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
# Commits whose whole tree compiled alone, one a line, the newest last.
passed="${VAELORN_ALONE_PASSED:-${XDG_CACHE_HOME:-$HOME/.cache}/vaelorn-alone-passed}"
list="$(mktemp)"
trap 'rm -f "$list"' EXIT

check_all() {
  cmake -DBUILD_DIR="$build" -DJOBS="$jobs" -P cmake/CheckAlone.cmake
}

# The sources changed since the revision, as described above.
check_since() {
  local base="$1"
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
}

# The recorded ancestor of HEAD with the fewest commits after it; nothing
# when there is none (a record of another machine's history, or none yet).
nearest_passed() {
  [ -f "$passed" ] || return 0
  local commit best="" fewest=-1 count
  while read -r commit; do
    [[ "$commit" =~ ^[0-9a-f]{40}$ ]] || continue
    git cat-file -e "$commit^{commit}" 2>/dev/null || continue
    git merge-base --is-ancestor "$commit" HEAD || continue
    count="$(git rev-list --count "$commit..HEAD")"
    if (( fewest < 0 || count < fewest )); then
      best="$commit"
      fewest="$count"
    fi
  done <"$passed"
  echo "$best"
}

# HEAD passed; kept only for a checkout that holds nothing but HEAD.
record_passed() {
  [ -z "$(git status --porcelain)" ] || return 0
  local head kept
  head="$(git rev-parse HEAD)"
  if [ -f "$passed" ] && grep -qx "$head" "$passed"; then return 0; fi
  mkdir -p "$(dirname "$passed")"
  kept="$(mktemp)"
  { if [ -f "$passed" ]; then tail -n 199 "$passed"; fi; echo "$head"; } >"$kept"
  mv "$kept" "$passed"
}

case "${1:-}" in
  --all)
    check_all
    ;;
  --since-passed)
    base="$(nearest_passed)"
    if [ -n "$base" ]; then
      echo "check-alone: the changes since $base, which passed on this machine"
      check_since "$base"
    else
      echo "check-alone: no ancestor of HEAD passed on this machine; every source"
      check_all
    fi
    record_passed
    ;;
  *)
    base="${1:-HEAD^1}"
    if ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
      echo "check-alone: no revision $base; nothing compared" >&2
      exit 0
    fi
    check_since "$base"
    ;;
esac
