#!/usr/bin/env bash
# Sets up the machine, builds the programs and the run folder (the demo data
# set), starts the loopback test server, runs the client from run/bin/ with
# the demo account and stops the server when the client exits.
#
#   scripts/run.sh [options] [-- client arguments...]
#     --no-server     run the client alone (no test server, no account)
#     --no-account    start the server but not log in: the client stops at
#                     the log-in window
#     --headless      no window even on a display (the default without one):
#                     the client saves a picture of its last frame in
#                     run/bin/Log/ (login.png, or map.png with the
#                     account) and plays its sounds to OpenAL Soft's null
#                     output (unless ALSOFT_DRIVERS names another)
#     --frames N      headless: stop after N frames (default 600)
#     --verbose       show the client's whole debug output here, not only its
#                     warnings, errors and milestones (it is always kept
#                     whole in run/bin/Log/debug_log.txt)
#     --preset NAME   the build to use (default release; test for the
#                     sanitizer build)
#     --no-build      use the build as it is: no set-up, no building
#     --build-only    set up and build, run nothing
#     --run FOLDER    the run folder to use (default build/<preset>/run)
#     --help          this text
#
# The test server is a test peer, not a game server: it speaks the game's
# protocol, which is not confidential (the password travels in clear on the
# loopback connection), and keeps nothing after it stops.
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$root"

preset=release
build=1
build_only=0
run=""
server=1
account=1
headless=0
verbose=0
frames=600
client_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --no-server) server=0; account=0 ;;
    --no-account) account=0 ;;
    --headless) headless=1 ;;
    --frames) frames="$2"; shift ;;
    --verbose) verbose=1 ;;
    --preset) preset="$2"; shift ;;
    --no-build) build=0 ;;
    --build-only) build_only=1 ;;
    --run) run="$2"; shift ;;
    -h|--help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    --) shift; client_args+=("$@"); break ;;
    *) client_args+=("$1") ;;
  esac
  shift
done
[ -n "${DISPLAY:-}" ] || headless=1

out="$root/build/$preset"
[ -n "$run" ] || run="$out/run"
if [ "$build" -eq 1 ]; then
  bash scripts/setup.sh
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs" \
    --target vaelorn vaelorn-pack vaelorn-demodata vaelorn-testserver vaelorn_run_folder
fi
[ "$build_only" -eq 0 ] || exit 0
mkdir -p "$run/bin/Log"

server_pid=""
stop_server() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    server_pid=""
  fi
}
trap stop_server EXIT

if [ "$server" -eq 1 ]; then
  server_log="$run/bin/Log/testserver.log"
  : >"$server_log"
  "$out/tools/testserver/app/vaelorn-testserver" --port 0 --data "$run/server" \
    --log-folder "$run/bin/Log/testserver" >"$server_log" 2>&1 &
  server_pid=$!
  # The server names its three addresses first; wait for them.
  for _ in $(seq 1 300); do
    [ "$(grep -c '^\(login\|switch\|ranking\) 127\.0\.0\.1:' "$server_log")" -ge 3 ] && break
    kill -0 "$server_pid" 2>/dev/null || { cat "$server_log" >&2; echo "run: the test server stopped" >&2; exit 1; }
    sleep 0.1
  done
  port="$(sed -n 's/^login 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$server_log")"
  [ -n "$port" ] || { echo "run: the test server named no port" >&2; exit 1; }
  echo "run: test server $server_pid on 127.0.0.1:$port (log: $server_log)"
  sed -n 's/^switch \(127\.0\.0\.1:[0-9]*\)$/run: its switch server on \1/p' "$server_log"
  # The demo's region reads the log-in port from Config.ini; the log-in
  # pieces go as a launcher writes them, with no blank (it would belong to
  # the value before it).
  sed -i "s/^PORT=.*/PORT=$port/" "$run/Config.ini"
  ranking="$(sed -n 's/^ranking \(127\.0\.0\.1:[0-9]*\)$/\1/p' "$server_log")"
  sed -i "s|^RANK_URL=http://127\.0\.0\.1:[0-9]*/|RANK_URL=http://$ranking/|" "$run/Config.ini"
  login="/ServerAddr:127.0.0.1/ServerPort:$port"
  [ "$account" -eq 1 ] && login="/ID:demo/PW:demo$login"
  client_args=("$login" "${client_args[@]}")
fi

if [ "$headless" -eq 1 ]; then
  picture=login.png
  [ "$account" -eq 1 ] && picture=map.png
  client_args+=("--headless" "--frames" "$frames" "--picture" "Log/$picture")
  export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
fi

# The client's whole debug output goes to its log; the terminal shows its
# warnings, errors and milestones, or everything with --verbose.
client_args+=("--debug-log" "Log/debug_log.txt")
[ "$verbose" -eq 1 ] && client_args+=("--verbose")

status=0
(cd "$run/bin" && ./vaelorn "${client_args[@]}") || status=$?
stop_server
echo "run: the client's logs are in $run/bin/Log/ (debug_log.txt holds its whole debug output)"
[ "$headless" -eq 1 ] && echo "run: its last frame is $run/bin/Log/$picture"
exit "$status"
