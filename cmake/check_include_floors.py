#!/usr/bin/env python3
"""Fails when a folder includes a header of a folder it must not depend on.

Each folder of the suite sits on a floor: it may include its own headers and those of
the folders listed for it here, never one beside or above it. Tests, benchmarks and
fuzzers may include anything.
"""
import pathlib
import re
import sys

ALLOWED = {
    "settings": set(),
    "core": {"settings"},
    "parser": set(),
    "scientific": {"core", "parser", "settings"},
    "worksheet": {"settings"},
    "calculators": {"worksheet", "settings"},
    "financial": {"calculators", "worksheet", "settings"},
    "tools": {"calculators", "core", "settings"},
    "tools/statistics": {"calculators", "core", "settings"},
    "tools/numbers": {"calculators", "core", "settings"},
    "catalogue": {"financial", "tools", "tools/statistics", "tools/numbers", "calculators", "settings"},
    "register": {"settings"},
    "register/cli": {"register", "settings"},
    "window_kit": {"settings", "core"},
    "register/ui": {"register", "window_kit", "settings", "core"},
    "ui": {"window_kit", "catalogue", "financial", "tools", "tools/statistics", "tools/numbers", "calculators",
           "worksheet", "scientific", "parser", "core", "settings"},
    "apps": None,  # the programs: anything
}
EXEMPT_PARTS = {"tests", "bench", "fuzz", "testing", "build", "packaging"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def room_of(path: str):
    """The longest folder of the table that holds `path`."""
    best = None
    for room in ALLOWED:
        if path == room or path.startswith(room + "/"):
            if best is None or len(room) > len(best):
                best = room
    return best


def main(root: pathlib.Path) -> int:
    faults = []
    for source in sorted(root.rglob("*")):
        if source.suffix not in {".h", ".cpp"}:
            continue
        relative = source.relative_to(root)
        if EXEMPT_PARTS & set(relative.parts):
            continue
        room = room_of(relative.parent.as_posix())
        if room is None or ALLOWED[room] is None:
            continue
        for included in INCLUDE.findall(source.read_text(encoding="utf-8", errors="replace")):
            target = room_of(pathlib.PurePosixPath(included).parent.as_posix())
            if target is None or target == room or target in ALLOWED[room]:
                continue
            faults.append(f"{relative}: {room}/ includes {included} ({target}/)")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) across the floors")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()))
