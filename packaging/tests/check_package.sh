#!/usr/bin/env bash
# Builds the Debian package from a finished build folder, validates its desktop entries,
# metainfo and man pages, unpacks it into a scratch root and runs both programs from there.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "check_package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$work/out" -maxdepth 1 -name 'zentivo_*.deb' | head -n 1)
[ -n "$deb" ] || fail "no package was written"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6printsupport6 libgsf-1-114 libfreexl1 qt6-qpa-plugins; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/zentivo usr/bin/tolvarin usr/lib/zentivo/zentivo-window usr/lib/zentivo/tolvarin-window \
         usr/share/applications/com.ostrel.Zentivo.desktop usr/share/applications/com.ostrel.Tolvarin.desktop \
         usr/share/metainfo/com.ostrel.Zentivo.metainfo.xml usr/share/metainfo/com.ostrel.Tolvarin.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/com.ostrel.Zentivo.svg usr/share/icons/hicolor/48x48/apps/com.ostrel.Tolvarin.png \
         usr/share/man/man1/zentivo.1 usr/share/man/man1/tolvarin.1 usr/share/zentivo/CalcHelp.html \
         usr/share/doc/zentivo/copyright usr/share/doc/zentivo/LICENSE; do
  [ -e "$root/$f" ] || fail "the package lacks /$f"
done

desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop entries do not validate"
for m in "$root"/usr/share/metainfo/*.xml; do
  appstreamcli validate --no-net --explain "$m" >"$work/as.log" 2>&1 || { cat "$work/as.log" >&2; fail "$(basename "$m") does not validate"; }
done
for page in zentivo tolvarin; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || fail "man page $page.1: $warnings"
done
for command in keys eval calc formula speak; do
  grep -q "^\.SS $command" "$root/usr/share/man/man1/zentivo.1" || fail "zentivo.1 does not document $command"
done

export ZENTIVO_HOME="$work/home"
mkdir -p "$ZENTIVO_HOME"
sum=$("$root/usr/bin/zentivo" eval 1+1) || fail "zentivo eval failed"
[ "$sum" = "2" ] || fail "zentivo eval 1+1 printed '$sum'"
"$root/usr/bin/tolvarin" settings show >"$work/settings.txt" || fail "tolvarin settings show failed"
grep -q '^operate_mode=' "$work/settings.txt" || fail "tolvarin settings show printed no settings"
# The commands load no Qt library; each hands its window over to its window program.
for program in zentivo tolvarin; do
  if readelf -d "$root/usr/bin/$program" | grep -q 'NEEDED.*libQt6'; then fail "/usr/bin/$program links Qt"; fi
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$program" 2>&1 >/dev/null || true)
  [ "$said" = "$program: no display: set DISPLAY, or use a command such as $program $([ $program = zentivo ] && echo eval || echo keys)" ] ||
    fail "/usr/bin/$program without a display said: $said"
done
echo "package ok: $(basename "$deb")"
