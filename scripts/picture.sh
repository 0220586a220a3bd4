#!/usr/bin/env bash
# Makes the README's picture of the demo map again, after the demo changed:
# builds as scripts/run.sh does, runs it headless with the demo account on a
# copy of the run folder, as a first start (the screen's size, 1920 x 1080
# without a display), and puts the client's last frame in docs/demo-map.png.
#
#   scripts/picture.sh [--preset NAME] [--no-build]
#     --preset NAME   the build to use (default release; test for the
#                     sanitizer build, which draws the same picture slower)
#     --no-build      use the build as it is
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$root"

preset=release
build=1
while [ $# -gt 0 ]; do
  case "$1" in
    --preset) preset="$2"; shift ;;
    --no-build) build=0 ;;
    -h|--help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) echo "picture: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

[ "$build" -eq 0 ] || bash scripts/run.sh --preset "$preset" --build-only
# A copy: the player's run folder keeps its own options and logs.
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
cp -r "build/$preset/run/." "$copy"
rm -f "$copy/bin/Config.xml"
bash scripts/run.sh --preset "$preset" --no-build --run "$copy" --headless
mkdir -p docs
cp "$copy/bin/Log/map.png" docs/demo-map.png
echo "picture: docs/demo-map.png"
