#!/usr/bin/env bash
# Builds the threaded test programs under ThreadSanitizer (preset tsan) and
# runs them: the application's workers and loader, the network core, the
# actor pool, the world's add-unit queue and the test server's log-in road.
# Not part of CI: a cold build of these programs costs about 1,400 CPU
# seconds (some 12 minutes on two cores) and their run about a minute more,
# too much beside the test build within CI's budget on a two-core machine.
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$root"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
# Thread leaks are not races: the load group's threads that the client runs
# of the start-up and frame tests leave unjoined are a known open finding.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:report_thread_leaks=0"
TSAN_OPTIONS+=":suppressions=$root/scripts/tsan-suppressions.txt"
export LP_NUM_THREADS=2
failed=0
programs=(client/app/vaelorn_client_app_tests net/vaelorn_net_tests client/actor/vaelorn_client_actor_tests
          client/world/vaelorn_client_world_tests tools/testserver/vaelorn_testserver_tests)
for program in "${programs[@]}"; do
  if (cd "build/tsan/$(dirname "$program")" && "./$(basename "$program")" --gtest_brief=1); then
    echo "tsan $program: passed"
  else
    echo "tsan $program: FAILED"
    failed=$((failed + 1))
  fi
done
echo "tsan: $(( ${#programs[@]} - failed )) passed, $failed failed"
(( failed == 0 ))
