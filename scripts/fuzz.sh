#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs each for the given
# seconds (default 60), all targets when none is named. New inputs go to a
# scratch folder in the build; with FUZZ_KEEP=1 those that add coverage are
# merged into fuzz/corpus/<target>/. Crashing inputs land in build/fuzz/crashes/;
# the targets' own output to stdout is dropped (libFuzzer reports on stderr).
#   scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$root"
seconds=60
if [[ $# -gt 0 && $1 =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
fuzz_jobs="${FUZZ_JOBS:-2}"
build=build/fuzz
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Fuzz \
  -DCMAKE_C_FLAGS_FUZZ="$flags" -DCMAKE_CXX_FLAGS_FUZZ="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS_FUZZ="-fsanitize=address,undefined" \
  -DVAELORN_TESTS=ON -DVAELORN_FUZZ=ON >/dev/null
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  mapfile -t targets < <(sed -n 's/^vaelorn_fuzz_target(\([a-z_0-9]*\).*/\1/p' fuzz/CMakeLists.txt)
fi
to_build=()
for t in "${targets[@]}"; do to_build+=("fuzz_$t" "fuzz_${t}_seeds"); done
cmake --build "$build" -j "$fuzz_jobs" --target "${to_build[@]}"

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/crashes"
found=0
printf '%-16s %12s %10s %s\n' target executions "per second" result
for t in "${targets[@]}"; do
  work="$build/work/$t"
  corpus="fuzz/corpus/$t"
  mkdir -p "$work" "$corpus"
  log="$build/work/$t.log"
  result=clean
  if ! "$build/fuzz/fuzz_$t" "$work" "$build/fuzz/seeds/$t" "$corpus" -max_total_time="$seconds" \
       -rss_limit_mb=4096 -timeout=10 -close_fd_mask=1 -artifact_prefix="$build/crashes/$t-" -print_final_stats=1 >"$log" 2>&1; then
    result="FINDING (see $log and $build/crashes/)"
    found=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  printf '%-16s %12s %10s %s\n' "$t" "${runs:-?}" "${rate:-?}" "$result"
  if [[ "${FUZZ_KEEP:-0}" == 1 ]]; then
    "$build/fuzz/fuzz_$t" -merge=1 "$corpus" "$work" >/dev/null 2>&1
  fi
done
exit "$found"
