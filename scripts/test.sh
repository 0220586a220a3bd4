#!/usr/bin/env bash
# Sets up the machine, builds the sanitizer build and runs every test, then
# one program of each layer repeated in a shuffled order.
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$root"
bash scripts/setup.sh
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"
ctest --preset test -j "$jobs" "$@"
bash scripts/repeat.sh
