#!/bin/sh
# Starts the register window offscreen, then a second `tolvarin`: the second hands over to
# the first and ends at once with status 0, without a window of its own; the first goes on
# and still saves its totals at the end.
set -eu
program=$1
home=$(mktemp -d)
first=
cleanup() {
  [ -n "$first" ] && kill -9 "$first" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
export ZENTIVO_HOME="$home" QT_QPA_PLATFORM=offscreen
"$program" settings set --password 5807 department_1_status=1 >/dev/null
"$program" >/dev/null 2>&1 &
first=$!
sleep 2
start=$(date +%s)
status=0
timeout 8 "$program" >/dev/null 2>&1 || status=$?
took=$(( $(date +%s) - start ))
[ "$status" -eq 0 ] || { echo "second start ended with status $status after $took s" >&2; exit 1; }
[ "$took" -le 2 ] || { echo "second start took $took s" >&2; exit 1; }
kill -0 "$first" 2>/dev/null || { echo "the first window ended" >&2; exit 1; }
kill -TERM "$first"
wait "$first" || { echo "the first window failed at exit" >&2; exit 1; }
first=
size=$(stat -c %s "$home/initialSetting.dat")
[ "$size" -eq 3557 ] || { echo "settings file is $size bytes, expected 3557" >&2; exit 1; }
[ ! -e "$home/initialSetting.dat.lock" ] || { echo "the lock file was left behind" >&2; exit 1; }
