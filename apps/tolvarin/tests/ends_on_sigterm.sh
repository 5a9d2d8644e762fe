#!/bin/sh
# Starts the register window offscreen, sends SIGTERM and expects the program to end by
# itself with status 0, its settings file written (the window saves totals at exit).
set -eu
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export ZENTIVO_HOME="$home" QT_QPA_PLATFORM=offscreen
"$program" settings set --password 5807 department_1_status=1 >/dev/null
"$program" >/dev/null 2>&1 &
pid=$!
sleep 2
kill -TERM "$pid"
for _ in $(seq 1 50); do
  if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "exit status $status after SIGTERM" >&2; exit 1; }
    size=$(stat -c %s "$home/initialSetting.dat")
    [ "$size" -eq 3557 ] || { echo "settings file is $size bytes, expected 3557" >&2; exit 1; }
    exit 0
  fi
  sleep 0.1
done
kill -9 "$pid"
echo "still running 5 s after SIGTERM" >&2
exit 1
