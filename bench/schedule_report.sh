#!/usr/bin/env bash
# `zentivo calc savings-accumulated ... years=65535` beside bench/savings_schedule.py, a
# ten-line Python script that prints the same text: both outputs are compared byte for
# byte, then each is run in turn (interleaved); median time and peak memory, and ratios.
# Usage: schedule_report.sh [BUILD_DIR] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-7}
zentivo=$build/bin/zentivo
[ -x "$zentivo" ] || { echo "build zentivo first (in $build)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ZENTIVO_HOME="$work/home"
ours=("$zentivo" calc savings-accumulated investment=1000 years=65535 rate=0.5)
python=(python3 "$root/bench/savings_schedule.py")

"${ours[@]}" >"$work/ours.txt"
"${python[@]}" >"$work/python.txt"
cmp -s "$work/ours.txt" "$work/python.txt" || { echo "the two texts differ" >&2; exit 1; }

# One run: "<seconds> <peak KiB>".
measure() { /usr/bin/time -f '%e %M' -o "$work/time" "$@" >/dev/null && cat "$work/time"; }
: >"$work/ours"; : >"$work/python"
for _ in $(seq "$runs"); do
  measure "${ours[@]}" >>"$work/ours"
  measure "${python[@]}" >>"$work/python"
done
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ours_s=$(cut -d' ' -f1 "$work/ours" | median); ours_kib=$(cut -d' ' -f2 "$work/ours" | median)
python_s=$(cut -d' ' -f1 "$work/python" | median); python_kib=$(cut -d' ' -f2 "$work/python" | median)
echo "65535-row schedule, $(wc -c <"$work/ours.txt") bytes, same text; $runs interleaved runs, medians"
printf '%-8s %6.2f s %8d KiB\n' zentivo "$ours_s" "$ours_kib" python3 "$python_s" "$python_kib"
awk -v a="$ours_s" -v b="$python_s" -v c="$ours_kib" -v d="$python_kib" \
  'BEGIN {printf "ratio    %6.2fx time %7.2fx peak memory\n", a / b, c / d}'
