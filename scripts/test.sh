#!/usr/bin/env bash
# Sets up the machine, builds the sanitizer build, runs one program of each
# layer repeated in a shuffled order, then every test.
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$root"
bash scripts/setup.sh
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"
bash scripts/repeat.sh
ctest --preset test -j "$jobs" "$@"
