#!/usr/bin/env bash
# Measures a cold test build: configures the test preset into a temporary
# folder with the compiler cache off, builds with every core, and prints the
# CPU seconds in all, the peak memory of one unit, the CPU seconds of each
# library and the ten costliest units.
# Usage: scripts/build-cost.sh [-j jobs] [source folder]
#   (default: every core, this checkout)
set -euo pipefail
source "$(dirname "$0")/env.sh"
if [ "${1:-}" = "-j" ]; then
  jobs="$2"
  shift 2
fi
src="$(cd "${1:-$root}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export VAELORN_COST_LOG="$work/units.log"
: >"$VAELORN_COST_LOG"

# Runs one compile or link under /usr/bin/time, logging user, system and peak
# memory against the file it writes.
cat >"$work/measure" <<'LAUNCHER'
#!/usr/bin/env bash
out="" prev=""
for a in "$@"; do [ "$prev" = "-o" ] && out="$a"; prev="$a"; done
exec /usr/bin/time -a -o "$VAELORN_COST_LOG" -f "%U %S %M $out" "$@"
LAUNCHER
chmod +x "$work/measure"

cmake -S "$src" -B "$work/build" --preset test \
  -DCMAKE_C_COMPILER_LAUNCHER="$work/measure" \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$work/measure" \
  -DCMAKE_CXX_LINKER_LAUNCHER="$work/measure" >/dev/null
start=$(date +%s.%N)
cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 || {
  tail -40 "$work/build.log" >&2
  exit 1
}
end=$(date +%s.%N)

awk -v wall="$(echo "$end - $start" | bc)" -v cores="$jobs" '
  NF >= 4 {
    cpu = $1 + $2; total += cpu; n++
    if ($3 > peak) { peak = $3; peakunit = $4 }
    lib = $4
    if (match(lib, /CMakeFiles\/[^\/]*\.dir\//)) lib = substr(lib, RSTART + 11, RLENGTH - 16)
    else lib = "(links)"
    bylib[lib] += cpu
    unit[$4] = cpu
  }
  END {
    printf "cold test build: %.0f CPU s in %d steps, %.0f s wall on %d cores\n", total, n, wall, cores
    printf "peak memory of one step: %.0f MB (%s)\n", peak / 1024, peakunit
    print "\nCPU s by library:"
    for (l in bylib) printf "%10.1f  %s\n", bylib[l], l | "sort -rn"
    close("sort -rn")
    print "\nten costliest steps:"
    for (u in unit) printf "%10.1f  %s\n", unit[u], u | "sort -rn | head -10"
    close("sort -rn | head -10")
  }' "$VAELORN_COST_LOG"
