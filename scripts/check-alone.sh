#!/usr/bin/env bash
# Checks that sources compile alone, as well as in their batch, in the built
# test build (cmake/CheckAlone.cmake): syntax only, each with its batch's
# flags.
# Usage: scripts/check-alone.sh [--all | --since-passed | --record | base-revision]
#   --all           every source of a batch
#   --since-passed  the sources changed since the nearest ancestor of HEAD
#                   known to have passed: the commit the repository names in
#                   cmake/alone-passed (so that a fresh clone on a new
#                   machine checks only what came after it), or one this
#                   machine saw pass (the record below) when that is nearer;
#                   every source when neither is an ancestor of HEAD. A pass
#                   of a clean checkout is added to this machine's record.
#   --record        the same check; when it passes in a clean checkout,
#                   HEAD is written into cmake/alone-passed, to be committed
#                   (the lead does so when landing a branch, and any branch
#                   may: the file only ever names a commit that passed)
#   base-revision   the sources changed since it, and for each header
#                   changed since it its own source (X.cpp beside X.h), or
#                   when it has none the sources that include it (default
#                   HEAD^1, the first parent: for a merge, everything the
#                   merged branch brought)
# Every source includes its own header first, so a header that stops
# compiling alone fails its own source's check. A header with a source of
# its own that stops including what other sources take from it is caught
# by --all only.
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$root"
build=build/test
# The repository's own record: one commit whose whole tree compiled alone.
committed=cmake/alone-passed
# This machine's: such commits, one a line, the newest last.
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

# Of the recorded commits (both records), the ancestor of HEAD with the
# fewest commits after it; nothing when there is none (a record of another
# history, a shallow clone, or none yet). Lines other than a full commit id
# are left out.
nearest_passed() {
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
  done < <(cat "$committed" "$passed" 2>/dev/null || true)
  echo "$best"
}

# Checks the changes since the nearest passed commit, or every source.
check_since_passed() {
  local base
  base="$(nearest_passed)"
  if [ -n "$base" ]; then
    local where="on this machine"
    grep -qx "$base" "$committed" 2>/dev/null && where="as $committed records"
    echo "check-alone: the changes since $base, which passed $where"
    check_since "$base"
  else
    echo "check-alone: no ancestor of HEAD is known to have passed; every source"
    check_all
  fi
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
    check_since_passed
    record_passed
    ;;
  --record)
    if [ -n "$(git status --porcelain)" ]; then
      echo "check-alone: --record needs a clean checkout (HEAD is what it names)" >&2
      exit 1
    fi
    check_since_passed
    record_passed
    { echo "# A commit whose every source compiled alone (scripts/check-alone.sh --record)."
      git rev-parse HEAD; } >"$committed"
    echo "check-alone: $committed names $(git rev-parse HEAD) now: commit it"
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
