#!/usr/bin/env bash
# The thread checker: builds, under ThreadSanitizer (preset tsan), only the
# programs that start threads and runs them: the application's workers and
# loader, the Direct3D stand-in's multithreaded device, the network core, the
# actor pool, the world's add-unit queue and the test server; then one
# end-to-end run (the party's: start-up loaders, units added by the workers,
# UI textures, sounds and party scripts) of the client and the test server so
# built, driven by the test build's end-to-end program, which must be built
# (scripts/test.sh builds it first).
#
# Every report counts and the runs go on after one, so that one run shows
# them all; the reports stay in build/tsan/reports/, one file per process.
# Cost on a two-core machine: a cold build of these programs about 1,180 CPU
# seconds (unoptimised: a third cheaper to build than at -O1, and their runs
# a little slower), which scripts/test.sh runs at idle priority beside the
# tests, where it ends before them, and their runs about 75 s.
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$root"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
end_to_end="$root/build/test/tools/demodata/vaelorn_demodata_tests"
if [[ ! -x "$end_to_end" || ! -d "$root/build/test/run" ]]; then
  echo "tsan: the test build's end-to-end program and run folder are missing: build the test preset first"
  exit 1
fi
reports="$root/build/tsan/reports"
rm -rf "$reports"
mkdir -p "$reports"
# Thread leaks are not races: the load group's threads that the client runs
# of the start-up and frame tests leave unjoined are a known open finding.
options="halt_on_error=0:second_deadlock_stack=1:report_thread_leaks=0"
options+=":suppressions=$root/scripts/tsan-suppressions.txt"
export LP_NUM_THREADS=2

# name, folder, command...: runs it with its reports and output kept apart.
check() {
  local name=$1 folder=$2
  shift 2
  local status=0
  (cd "$folder" && TSAN_OPTIONS="$options:log_path=$reports/$name" "$@" > "$reports/$name.out" 2>&1) || status=$?
  if (( status == 0 )) && ! compgen -G "$reports/$name.[0-9]*" > /dev/null; then
    echo "passed" > "$reports/$name.result"
  else
    echo "FAILED (exit $status)" > "$reports/$name.result"
  fi
}

# At most one run per job at a time, the longest first.
start() {
  while (( $(jobs -rp | wc -l) >= jobs )); do wait -n || true; done
  check "$@" &
  names+=("$1")
}
names=()
start vaelorn_client_app_tests build/tsan/client/app ./vaelorn_client_app_tests --gtest_brief=1
# The end-to-end run: the test build's harness starts the client and the
# server built here; it and its display are not checked themselves.
VAELORN_CLIENT_PROGRAM="$root/build/tsan/program/vaelorn" \
VAELORN_SERVER_PROGRAM="$root/build/tsan/tools/testserver/app/vaelorn-testserver" \
ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:intercept_tls_get_addr=0" \
  start end_to_end_party "$root/build/test/tools/demodata" "$end_to_end" --gtest_brief=1 \
    --gtest_filter='PartyEndToEndTest.*'
for program in tools/testserver/vaelorn_testserver_tests client/world/vaelorn_client_world_tests \
               client/actor/vaelorn_client_actor_tests net/vaelorn_net_tests platform/d3d9/vaelorn_d3d9_tests; do
  start "$(basename "$program")" "build/tsan/$(dirname "$program")" "./$(basename "$program")" --gtest_brief=1
done
wait

failed=0
for name in "${names[@]}"; do
  result="$(cat "$reports/$name.result")"
  echo "tsan $name: $result"
  [[ "$result" == passed ]] && continue
  failed=$((failed + 1))
  tail -n 30 "$reports/$name.out"
  for report in "$reports/$name".[0-9]*; do
    [[ -e "$report" ]] || continue
    echo "reports of $report:"
    grep -h -E '^(WARNING|SUMMARY): ThreadSanitizer' "$report" | head -n 20
  done
done
echo "tsan: $(( ${#names[@]} - failed )) of ${#names[@]} runs clean"
(( failed == 0 ))
