#!/usr/bin/env bash
# Runs one test program of each layer twice over in a shuffled order (a fixed
# seed, so a run can be repeated): a test that leans on what another test
# left behind, or on running first, fails here. Sanitizer settings as the
# test preset gives them; the programs run side by side, the longest first.
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$root/build/test"
programs=(
  client/app/vaelorn_client_app_tests
  tools/testserver/vaelorn_testserver_tests
  platform/win32/vaelorn_win32_tests
  base/vaelorn_base_tests
  engine/system/vaelorn_engine_system_tests
  engine/scene/vaelorn_engine_scene_tests
  net/vaelorn_net_tests
  rules/content/vaelorn_rules_content_tests
  xui/vaelorn_xui_tests
  messenger/vaelorn_messenger_tests
  client/ui/vaelorn_client_ui_tests
  testing/vaelorn_testing_tests
)
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LP_NUM_THREADS=2
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
export logs
# The two longest mostly wait (for their workers, timers and peers): one
# program more than the cores keeps the others going beside them. Each
# program runs in its own build folder, as CTest runs it.
printf '%s\n' "${programs[@]}" | xargs -P "$(( jobs + 1 ))" -I{} bash -c '
  log="$logs/$(basename {}).log"
  if (cd "$(dirname {})" && "./$(basename {})" --gtest_shuffle --gtest_random_seed=104 --gtest_repeat=2 \
        --gtest_brief=1 > "$log" 2>&1); then
    echo "repeated {}: passed" > "$log.result"
  else
    echo "repeated {}: FAILED" > "$log.result"
  fi'
failed=0
for program in "${programs[@]}"; do
  log="$logs/$(basename "$program").log"
  cat "$log.result"
  if grep -q FAILED "$log.result"; then
    failed=$((failed + 1))
    tail -n 60 "$log"
  fi
done
echo "repeat: $(( ${#programs[@]} - failed )) of ${#programs[@]} programs passed twice over"
(( failed == 0 ))
