#!/usr/bin/env python3
"""Runs an AT-SPI script against a program on its own X display and session bus:
   run_atspi_test.py SCRIPT PROGRAM
The display server is started first, so that the accessibility bus and registry
started by the session bus synthesise keys on it. Exits 77 (skipped) when Xvfb,
dbus-run-session or pyatspi is missing."""
import os
import shutil
import subprocess
import sys
import time

SKIPPED = 77


def start_display():
    """An Xvfb on a display number no other server uses, once its socket accepts clients."""
    for number in range(200 + os.getpid() % 300, 1000):
        if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        # -noreset: the server stays up when a client (the accessibility bus) leaves.
        server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if server.poll() is not None:
                break
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                time.sleep(0.2)
                return server, str(number)
            time.sleep(0.05)
        server.kill()
        server.wait()
    return None, ""


def main():
    script, program = sys.argv[1], sys.argv[2]
    for tool in ("Xvfb", "dbus-run-session"):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed")
            return SKIPPED
    if subprocess.run(["/usr/bin/python3", "-c", "import pyatspi"], capture_output=True).returncode != 0:
        print("skipped: python3-pyatspi is not installed")
        return SKIPPED
    server, number = start_display()
    try:
        if server is None:
            print("Xvfb did not start")
            return 1
        env = dict(os.environ, DISPLAY=f":{number}")
        env.pop("XAUTHORITY", None)
        return subprocess.run(["dbus-run-session", "--", "/usr/bin/python3", script, program], env=env,
                              timeout=300).returncode
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
