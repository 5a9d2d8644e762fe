#!/usr/bin/env bash
# Start-up of the two windows beside the floor program (a Qt 6 window with a line edit and
# 30 buttons, bench/window_floor.cpp): time from exec to the X server's MapNotify of the
# program's window (bench/map_wait.cpp waits for the event, no polling), idle resident
# memory, and the time to end after SIGTERM. The programs start in turn (interleaved) on
# a private Xvfb display without a window manager; medians and ratios to the floor.
# Needs the benchmark build: cmake -B build -DZENTIVO_BUILD_BENCH=ON && cmake --build build
# Usage: window_startup.sh [BUILD_DIR] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-9}
display_number=${WINDOW_STARTUP_DISPLAY:-97}
idle_seconds=2
for program in bin/map_wait bin/window_floor bin/zentivo bin/tolvarin; do
  [ -x "$build/$program" ] || { echo "$build/$program not found: build with -DZENTIVO_BUILD_BENCH=ON" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is needed (Debian package xvfb)" >&2; exit 1; }

Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
work=$(mktemp -d)
cleanup() { kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY=":$display_number" HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$work/run" && chmod 700 "$work/run"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display_number" ] && break; sleep 0.1; done

names=(floor zentivo tolvarin)
declare -A commands=([floor]="$build/bin/window_floor" [zentivo]="$build/bin/zentivo" [tolvarin]="$build/bin/tolvarin")

# One start of a program with its own settings folder: "map_ms rss_kib quit_ms".
measure() {
  ZENTIVO_HOME="$work/home-$1" "$build/bin/map_wait" --idle "$idle_seconds" --term -- ${commands[$1]} |
    sed -E 's/map_ms=([^ ]+) rss_kib=([^ ]+) cpu_ms=[^ ]+ quit_ms=([^ ]+)/\1 \2 \3/'
}
# A first start builds font caches in the fresh home: not counted.
for name in "${names[@]}"; do measure "$name" >/dev/null; done
for _ in $(seq "$runs"); do
  for name in "${names[@]}"; do measure "$name" >>"$work/$name"; done
done

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
floor_ms=$(cut -d' ' -f1 "$work/floor" | median)
floor_kib=$(cut -d' ' -f2 "$work/floor" | median)
echo "runs: $runs interleaved, idle ${idle_seconds} s, display :$display_number (no window manager); medians"
printf '%-9s %10s %8s %12s %8s %9s\n' program "mapped ms" ratio "idle RSS KiB" ratio "quit ms"
for name in "${names[@]}"; do
  ms=$(cut -d' ' -f1 "$work/$name" | median)
  kib=$(cut -d' ' -f2 "$work/$name" | median)
  quit=$(cut -d' ' -f3 "$work/$name" | median)
  awk -v n="$name" -v ms="$ms" -v kib="$kib" -v quit="$quit" -v fms="$floor_ms" -v fkib="$floor_kib" \
    'BEGIN {printf "%-9s %10.1f %7.2fx %12d %7.2fx %9.1f\n", n, ms, ms / fms, kib, kib / fkib, quit}'
done
