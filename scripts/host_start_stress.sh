#!/usr/bin/env bash
# Starts sorvane-host many times at once on a loaded machine and fails when a
# start dies of a signal (an abort, a crash), showing what the host said and,
# under gdb, the backtrace of every thread. Core dumps stay off.
#
#   scripts/host_start_stress.sh [--runs N] [--jobs P] [--load L] [--xvfb|--xvfb-each] [--no-gdb] [BIN_DIR]
#
# --runs      starts in all (default 300)      --jobs  starts at a time (default 6)
# --load      busy loops beside them (default: one per processor), ended with the run
# --xvfb      one virtual X display (package xvfb) instead of the offscreen platform
# --xvfb-each a virtual X display for each start, started at the same moment
#             as the host (as a script that starts its own display does)
# --no-gdb    no debugger: faster, the signal and the host's output only
# BIN_DIR     the folder of sorvane-host (default build-ci/bin)
#
# Each start opens a request that does not exist: the host connects, creates
# the server's entry object and shows "Request not found" (offscreen: answered
# by its default button; on X nobody answers, so the start is ended after
# --wait seconds, default 8, and counts as a good start).
set -u
runs=300 jobs=6 load=$(nproc) xvfb=0 gdb=1 wait=8 bin=build-ci/bin
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift ;;
    --jobs) jobs=$2; shift ;;
    --load) load=$2; shift ;;
    --wait) wait=$2; shift ;;
    --xvfb) xvfb=1 ;;
    --xvfb-each) xvfb=2 ;;
    --no-gdb) gdb=0 ;;
    -h|--help) sed -n '2,18p' "$0"; exit 0 ;;
    *) bin=$1 ;;
  esac
  shift
done
host=$(cd "$bin" && pwd)/sorvane-host
[ -x "$host" ] || { echo "no sorvane-host in $bin (build it first)" >&2; exit 2; }
if [ "$gdb" = 1 ] && ! command -v gdb >/dev/null; then gdb=0; echo "gdb not installed: no backtraces" >&2; fi

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ulimit -c 0
"$host" --setup "$work/data" >/dev/null || { echo "set-up failed" >&2; exit 1; }

if [ "$xvfb" != 0 ]; then
  command -v Xvfb >/dev/null || { echo "Xvfb not installed (apt-get install xvfb)" >&2; exit 2; }
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
fi
if [ "$xvfb" = 1 ]; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(cat "$work/display")
elif [ "$xvfb" = 0 ]; then
  export QT_QPA_PLATFORM=offscreen
fi

# The load: busy loops that end with the run, or after an hour at the latest.
for _ in $(seq "$load"); do
  timeout 3600 sh -c 'while :; do :; done' &
  pids+=($!)
done

start_one() {
  local i=$1 log=$work/run-$1.log x=
  if [ "$xvfb" = 2 ]; then
    export DISPLAY=:$((displays + i % 400))
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    x=$!
  fi
  if [ "$gdb" = 1 ]; then
    # gdb starts timeout, which starts the host: gdb follows the child.
    timeout -s KILL $((wait + 60)) gdb -q -nx -batch -ex 'set pagination off' -ex 'set follow-fork-mode child' \
      -ex 'handle SIGTERM nostop noprint pass' -ex run -ex 'thread apply all bt' \
      --args timeout -s TERM "$wait" "$host" 999999 >"$log" 2>&1
  else
    timeout -s TERM "$wait" "$host" 999999 >"$log" 2>&1
    echo "exit status $?" >>"$log"
  fi
  [ -n "$x" ] && { kill "$x"; wait "$x"; } 2>/dev/null
  if grep -qE 'received signal SIG(ABRT|SEGV|BUS|ILL|FPE)|exit status (13[2-9]|139)' "$log"; then
    echo "start $i died:"
    cat "$log"
    return 1
  fi
  rm -f "$log"
}
export -f start_one
# Display numbers of this run's own, far above the sessions'.
displays=$((2000 + ($$ % 50) * 400))
export work gdb wait host xvfb displays

started=$(date +%s)
seq "$runs" | xargs -P "$jobs" -I{} bash -c 'start_one {}' >"$work/failures" 2>&1
took=$(( $(date +%s) - started ))
failed=$(grep -c '^start .* died:' "$work/failures")
cat "$work/failures"
echo "$runs starts, $jobs at a time, $load busy loops, load $(cut -d' ' -f1 /proc/loadavg): $failed died ($took s)"
[ "$failed" = 0 ]
