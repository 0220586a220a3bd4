#!/usr/bin/env bash
# Sets up the machine, builds the optimised build and runs the program.
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$root"
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target vaelorn vaelorn-pack
exec build/release/program/vaelorn "$@"
