#!/usr/bin/env bash
# Sets up the machine, builds the sanitizer build, checks that the sources
# the last change touched compile alone as well as in their batch, runs one
# program of each layer repeated in a shuffled order, then every test, then
# the thread checker on the programs that start threads (scripts/tsan.sh).
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$root"
bash scripts/setup.sh
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"
bash scripts/check-alone.sh
bash scripts/repeat.sh
status=0
ctest --preset test -j "$jobs" "$@" || status=$?
if (( status != 0 )); then
  # The failing cases' own lines, after the long outputs CTest printed.
  echo "failed cases:"
  grep -h -A8 -E '^\[  FAILED  \]|: Failure$' build/test/Testing/Temporary/LastTest*.log | head -n 80 || true
  # A failed entry's sanitizer report or crash, which its long output may
  # have pushed past the lines above.
  echo "sanitizer and crash lines of the failed entries:"
  awk -f scripts/failed-trouble.awk build/test/Testing/Temporary/LastTest*.log | head -n 60 || true
fi
bash scripts/tsan.sh || status=1
exit "$status"
