#!/usr/bin/env bash
# Time of the headless commands beside `python3 -c "print(1+1)"` and /bin/true: every
# command is started in turn (interleaved, so a busy machine slows all alike), the median
# of the runs is compared. Usage: cli_startup.sh [BUILD_DIR] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-41}
zentivo=$build/bin/zentivo
tolvarin=$build/bin/tolvarin
[ -x "$zentivo" ] && [ -x "$tolvarin" ] || { echo "build zentivo and tolvarin first (in $build)" >&2; exit 1; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export ZENTIVO_HOME="$home"
printf '1\n2\n' >"$home/tape.txt"

python3 - "$runs" <<PY
import os, statistics, subprocess, sys, time
runs = int(sys.argv[1])
z, t = "$zentivo", "$tolvarin"
commands = [
    ("python3 -c print(1+1)", ["python3", "-c", "print(1+1)"]),
    ("/bin/true", ["/bin/true"]),
    ("zentivo eval sin(30)+2^3", [z, "eval", "sin(30)+2^3"]),
    ("zentivo calc effective-rate", [z, "calc", "effective-rate", "rate=10"]),
    ("zentivo keys 12 ADD 3 EQU", [z, "keys", "12", "ADD", "3", "EQU"]),
    ("zentivo formula list", [z, "formula", "list"]),
    ("zentivo speak --dry-run", [z, "speak", "--dry-run", "--tape", "$home/tape.txt"]),
    ("tolvarin keys 1 D1 TOTAL", [t, "keys", "1", "D1", "TOTAL"]),
    ("tolvarin settings show", [t, "settings", "show"]),
]
times = {name: [] for name, _ in commands}
for _ in range(runs):
    for name, argv in commands:
        start = time.perf_counter()
        subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        times[name].append((time.perf_counter() - start) * 1000)
python = statistics.median(times["python3 -c print(1+1)"])
print(f"runs: {runs}, interleaved; median ms and ratio to python3")
for name, _ in commands:
    median = statistics.median(times[name])
    print(f"{name:30s} {median:7.2f} ms  {median / python:5.2f}x python3")
PY
