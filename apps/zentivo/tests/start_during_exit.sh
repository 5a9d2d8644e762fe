#!/bin/sh
# A start never ends on a window that will not come back: with one zentivo running a
# second hands over to it and ends with status 0; a start while the first is ending
# (SIGTERM runs Exit) or while it does not answer (stopped) opens a window of its own.
set -eu
program=$1
home=$(mktemp -d)
pids=
cleanup() {
  for pid in $pids; do kill -CONT "$pid" 2>/dev/null || true; kill -9 "$pid" 2>/dev/null || true; done
  rm -rf "$home"
}
trap cleanup EXIT
# Readback on (the default) starts the speech engine: the exit must not wait for it.
export ZENTIVO_HOME="$home" QT_QPA_PLATFORM=offscreen

start() {
  "$program" >/dev/null 2>&1 &
  last=$!
  pids="$pids $last"
}
still_running() {  # $1 pid, $2 what it is
  kill -0 "$1" 2>/dev/null || { echo "$2 ended: it should have opened its own window" >&2; exit 1; }
}

# A running window takes the hand-over.
start; first=$last
sleep 2
status=0
timeout 10 "$program" >/dev/null 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "a second start beside a running window ended with $status" >&2; exit 1; }
still_running "$first" "the first window"

# Exit has begun: a start right after it opens its own window.
kill -TERM "$first"
sleep 0.05
start; during_exit=$last
sleep 4
still_running "$during_exit" "a start during Exit"
kill -0 "$first" 2>/dev/null && { echo "the first window did not end after Exit" >&2; exit 1; }

# A window that does not answer (stopped) is not handed over to.
kill -STOP "$during_exit"
start; beside_stopped=$last
sleep 5
still_running "$beside_stopped" "a start beside a stopped window"
echo "ok"
