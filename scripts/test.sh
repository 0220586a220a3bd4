#!/usr/bin/env bash
# Sets up the machine, builds the sanitizer build, checks that the sources
# changed since the last commit that passed that check on this machine (all
# of them on a machine that saw none) compile alone as well as in their
# batch, runs one program of each layer repeated in a shuffled order, then
# every test, then the thread checker on the programs that start threads
# (scripts/tsan.sh), whose build runs beside the checks and tests at idle
# priority.
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$root"
bash scripts/setup.sh
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"
# The thread checker's build takes only what the checks and tests leave of
# the cores; scripts/tsan.sh finishes it.
cmake --preset tsan >/dev/null
# Half the jobs: its compiles' memory is taken whatever their priority.
setsid chrt --idle 0 cmake --build --preset tsan -j $(( jobs > 1 ? jobs / 2 : 1 )) > build/tsan-build.log 2>&1 &
tsan_build=$!
# A check that stops this script stops that build too (its process group).
trap '[[ -n "$tsan_build" ]] && kill -- -"$tsan_build" 2>/dev/null' EXIT
bash scripts/check-alone.sh --since-passed
bash scripts/repeat.sh
status=0
# Each core runs one computing entry or VAELORN_RUNS_PER_CORE end-to-end
# entries (CMakeLists.txt).
per_core="$(sed -n 's/^VAELORN_RUNS_PER_CORE:STRING=//p' build/test/CMakeCache.txt)"
shares=$(( jobs * ${per_core:-1} ))
# The runs' waits pay on few cores; on many, that many clients at once (each
# with its server, under the sanitizers) would take the memory and starve
# each other: at most six client runs beyond the cores, and one per GiB.
runs=$shares
(( runs > jobs + 6 )) && runs=$(( jobs + 6 ))
(( runs > memory_gib )) && runs=$(( memory_gib > 1 ? memory_gib : 1 ))
printf '{"version": {"major": 1, "minor": 0}, "local": [{"cores": [{"id": "0", "slots": %d}], "runs": [{"id": "0", "slots": %d}]}]}\n' \
  "$shares" "$runs" > "$root/build/test/cores.json"
# Clients sharing a core write their lines that many times later: the
# end-to-end runs wait for them that much longer before they fail.
export VAELORN_WAIT_SCALE=$(( (runs + jobs - 1) / jobs ))
ctest --preset test -j "$shares" --resource-spec-file "$root/build/test/cores.json" "$@" || status=$?
if (( status != 0 )); then
  # The failing cases' own lines, after the long outputs CTest printed.
  echo "failed cases:"
  grep -h -A8 -E '^\[  FAILED  \]|: Failure$' build/test/Testing/Temporary/LastTest*.log | head -n 80 || true
  # A failed entry's sanitizer report or crash, which its long output may
  # have pushed past the lines above.
  echo "sanitizer and crash lines of the failed entries:"
  awk -f scripts/failed-trouble.awk build/test/Testing/Temporary/LastTest*.log | head -n 60 || true
fi
# A failed build shows its errors when scripts/tsan.sh builds again.
wait "$tsan_build" || true
tsan_build=""
bash scripts/tsan.sh || status=1
exit "$status"
