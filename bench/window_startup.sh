#!/usr/bin/env bash
# Start-up time (process start to its window being mapped) and idle resident memory of
# zentivo, side by side with galculator and speedcrunch, on a private Xvfb display.
# The two other calculators are installed from Debian for the comparison only.
# Usage: window_startup.sh [path/to/zentivo] [runs]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
zentivo=${1:-$root/build/bin/zentivo}
runs=${2:-5}
display_number=97
idle_seconds=2

need=(xvfb x11-utils galculator speedcrunch)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
[ -x "$zentivo" ] || { echo "zentivo not found at $zentivo (build it first)" >&2; exit 1; }

Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
home=$(mktemp -d)
cleanup() { kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$home"; }
trap cleanup EXIT
export DISPLAY=":$display_number" ZENTIVO_HOME="$home/zentivo" HOME="$home" XDG_CONFIG_HOME="$home/config"
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

now_ms() { date +%s%3N; }

# True when a window with exactly this title is mapped (a program may own several).
is_mapped() {
  local id
  for id in $(xwininfo -root -tree 2>/dev/null | grep -F "\"$1\":" | awk '{print $1}'); do
    xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable" && return 0
  done
  return 1
}

# Prints "<milliseconds to mapped window> <idle RSS in KiB>" for one start of the command;
# the window is found by its exact title.
measure() {
  local title=$1
  shift
  local start pid mapped rss
  start=$(now_ms)
  "$@" >/dev/null 2>&1 &
  pid=$!
  mapped=""
  for _ in $(seq 2000); do
    if is_mapped "$title"; then
      mapped=$(now_ms)
      break
    fi
    sleep 0.005
  done
  sleep "$idle_seconds"
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -z "$mapped" ]; then echo "timeout $rss"; else echo "$((mapped - start)) $rss"; fi
}

report() {
  local name=$1 title=$2
  shift 2
  local times=() rss_values=() result
  # A first start builds font and icon caches in the fresh home: not counted.
  measure "$title" "$@" >/dev/null
  for _ in $(seq "$runs"); do
    result=$(measure "$title" "$@")
    times+=("${result% *}")
    rss_values+=("${result#* }")
  done
  printf '%-12s start ms: %-28s median %-6s  idle RSS KiB: %-8s\n' "$name" "${times[*]}" \
    "$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')" \
    "$(printf '%s\n' "${rss_values[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')"
}

echo "runs: $runs, idle wait: ${idle_seconds}s, display :$display_number (no window manager)"
report zentivo "Zentivo - Ostrel Co." "$zentivo"
report galculator "galculator" galculator
report speedcrunch "SpeedCrunch" speedcrunch
