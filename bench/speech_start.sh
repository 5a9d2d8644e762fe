#!/usr/bin/env bash
# What "Read Back" costs at start: CPU time in the first 12 s (zentivo and the speech
# service it may start) and the time to end after SIGTERM, 1 s and 12 s after the start,
# with readback on (the default) and off, run in turn on a private Xvfb display.
# Needs the benchmark build (map_wait). Usage: speech_start.sh [BUILD_DIR] [runs] [ZENTIVO]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-3}
zentivo=${3:-$build/bin/zentivo}
display_number=${SPEECH_START_DISPLAY:-96}
[ -x "$build/bin/map_wait" ] || { echo "$build/bin/map_wait not found: build with -DZENTIVO_BUILD_BENCH=ON" >&2; exit 1; }
Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
work=$(mktemp -d)
cleanup() { kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY=":$display_number"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display_number" ] && break; sleep 0.1; done
ticks=$(getconf CLK_TCK)

# One start: "cpu_ms speech_cpu_ms quit_ms". The speech service runs in a private runtime
# folder; it is found by that folder in its environment, measured and ended.
measure() {  # $1 readback 1|0, $2 seconds before SIGTERM
  local home
  home=$(mktemp -d "$work/run.XXXX")
  mkdir -p "$home/zentivo" "$home/run" && chmod 700 "$home/run"
  [ "$1" = 1 ] || printf '[Options]\r\nRead Back=0\r\n' >"$home/zentivo/profile.ini"
  local line speech=0 pid
  line=$(HOME="$home" ZENTIVO_HOME="$home/zentivo" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" \
    "$build/bin/map_wait" --idle "$2" --term -- "$zentivo")
  for pid in $(pgrep -u "$(id -u)" -f 'speech-dispatcher|sd_' || true); do
    if { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "XDG_RUNTIME_DIR=$home/run"; then
      speech=$((speech + $(awk -v t="$ticks" '{print int(($14 + $15) * 1000 / t)}' "/proc/$pid/stat")))
      kill "$pid" 2>/dev/null || true
    fi
  done
  sed -E "s/.*cpu_ms=([^ ]+) quit_ms=([^ ]+)/\1 $speech \2/" <<<"$line"
}

for _ in $(seq "$runs"); do
  for readback in 1 0; do
    measure "$readback" 12 >>"$work/long-$readback"
    measure "$readback" 1 >>"$work/short-$readback"
  done
done
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "$zentivo, $runs runs of each, in turn; medians"
printf '%-13s %16s %16s %16s %16s\n' readback "CPU 12 s ms" "speech CPU ms" "quit at 1 s ms" "quit at 12 s ms"
for readback in 1 0; do
  printf '%-13s %16s %16s %16s %16s\n' "$([ $readback = 1 ] && echo on || echo off)" \
    "$(cut -d' ' -f1 "$work/long-$readback" | median)" "$(cut -d' ' -f2 "$work/long-$readback" | median)" \
    "$(cut -d' ' -f3 "$work/short-$readback" | median)" "$(cut -d' ' -f3 "$work/long-$readback" | median)"
done
