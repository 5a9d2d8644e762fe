#!/bin/sh
# The headless commands load none of the window's libraries (the dynamic loader lists what
# it opens), print what they printed before, and what needs Qt is handed to the window program.
# Usage: headless_commands.sh ZENTIVO TOLVARIN WINDOW_BUILT(0|1)
set -eu
zentivo=$1
tolvarin=$2
window_built=$3
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export ZENTIVO_HOME="$home" QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY

fail() { echo "headless_commands: $*" >&2; exit 1; }

# Runs a command; fails when the loader opened a Qt, speech, printing or X library.
headless() {
  LD_DEBUG=files "$@" >"$home/out" 2>"$home/loader" || { cat "$home/loader" >&2; fail "$* failed"; }
  if grep -E 'file=[^ ]*(libQt6|libspeechd|libcups|libX11|libxcb|libGL)' "$home/loader" >"$home/window-libs"; then
    fail "$* loaded window libraries: $(sed -n 's/.*file=\([^ ]*\).*/\1/p' "$home/window-libs" | sort -u | tr '\n' ' ')"
  fi
}
expect_out() {  # $1 expected output
  [ "$(cat "$home/out")" = "$1" ] || fail "printed '$(cat "$home/out")', expected '$1'"
}

headless "$zentivo" eval "sin(30)+2^3"; expect_out 8.5
headless "$zentivo" keys 12 ADD 3 EQU
headless "$zentivo" calc effective-rate rate=10
headless "$zentivo" calc --list
headless "$zentivo" formula list
headless "$zentivo" speak --dry-run 12 +; expect_out "$(printf "12\r\n+")"
headless "$zentivo" --version
headless "$tolvarin" keys 1 00 D1 TOTAL
headless "$tolvarin" settings show

[ "$window_built" = 1 ] || exit 0
# A PDF report is written by the window program's printing.
"$zentivo" calc effective-rate rate=10 --save "$home/report.pdf" >/dev/null || fail "calc --save PDF failed"
[ "$(head -c 5 "$home/report.pdf")" = "%PDF-" ] || fail "the PDF report is not a PDF file"
# Speaking is the window program's: its engine says why it cannot speak this language.
status=0
"$zentivo" speak --language 1055 twelve 2>"$home/err" || status=$?
[ "$status" = 1 ] || fail "speak in language 1055 ended with $status"
grep -q "There is no voice for language 1055" "$home/err" || fail "speak said: $(cat "$home/err")"
echo "headless commands ok"
