"""Drives a program of the suite through the desktop's accessibility interface
(AT-SPI), as a screen reader does: controls are found by role and name, pressed
through their actions and read through their names and texts. No mouse event
is ever sent."""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi


class Failure(Exception):
    pass


def wait_for(condition, what, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        found = condition()
        if found:
            return found
        time.sleep(0.1)
    raise Failure(f"timed out waiting for {what}")


def nodes(root):
    """Every accessible under `root`, depth first."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        try:
            stack.extend(reversed([child for child in node]))
        except Exception:
            pass


def find(root, role, name=None, description=None):
    for node in nodes(root):
        try:
            if node.getRoleName() != role:
                continue
            if name is not None and node.name != name:
                continue
            if description is not None and node.description != description:
                continue
            return node
        except Exception:
            continue
    return None


def must_find(root, role, name=None, description=None, timeout=10.0):
    return wait_for(lambda: find(root, role, name, description),
                    f"{role} named {name!r} described {description!r}", timeout)


def do_action(node, action_name):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == action_name:
            action.doAction(index)
            return
    raise Failure(f"{node.name!r} has no action {action_name!r}")


def press(root, name):
    do_action(must_find(root, "push button", name), "Press")
    # A press is an animated click of 100 ms; a second one within it would be lost.
    time.sleep(0.15)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return node.name


def set_text(node, value):
    editable = node.queryEditableText()
    editable.setTextContents(value)


RETURN = 0xFF0D
SPACE = 0x0020
TAB = 0xFF09


def key(keysym):
    """Presses and releases one key, as the keyboard would, to the focused control."""
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def tab_to(node, limit=40):
    """Presses Tab until `node` has the keyboard focus, as a keyboard user does."""
    for _ in range(limit):
        if focused(node):
            return
        key(TAB)
        time.sleep(0.05)
    if not focused(node):
        raise Failure(f"Tab never reached {node.name!r}")


def select(node, index):
    """Selects the index-th item of a list (its "Toggle") or page of a tab list ("Press")."""
    item = node[index]
    names = [item.queryAction().getName(i) for i in range(item.queryAction().nActions)]
    do_action(item, "Press" if "Press" in names else "Toggle")


def unnamed_controls(root):
    """Controls a screen reader would read without a name."""
    roles = {"push button", "toggle button", "check box", "radio button", "text", "spin button",
             "combo box", "list", "table", "tree table", "password text", "menu button"}
    missing = []
    for node in nodes(root):
        try:
            role = node.getRoleName()
            if role not in roles:
                continue
            state = node.getState()
            if not state.contains(pyatspi.STATE_SHOWING):
                continue
            if node.name.strip():
                continue
            if role == "combo box" and node.getRelationSet():
                continue
            missing.append(f"{role} under {node.parent.name!r}")
        except Exception:
            continue
    return missing


class Program:
    """The program started on the test's display with a fresh suite folder."""

    def __init__(self, path, name, home=None, arguments=()):
        self.home = home or tempfile.mkdtemp(prefix="atspi-home-")
        env = dict(os.environ)
        env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                    "QT_ACCESSIBILITY": "1", "ZENTIVO_HOME": self.home})
        self.errors = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen([path, *arguments], env=env, stdout=subprocess.DEVNULL,
                                        stderr=self.errors)
        self.name = name
        self.app = wait_for(self._application, f"{name} on the accessibility bus")

    def _application(self):
        if self.process.poll() is not None:
            self.errors.seek(0)
            raise Failure(f"{self.name} ended with status {self.process.returncode}: {self.errors.read()[-500:]}")
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.name == self.name and app.childCount > 0:
                    return app
            except Exception:
                continue
        return None

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def run(checks):
    """Runs each check(name, function) and exits 1 when one fails."""
    failed = 0
    for name, check in checks:
        sys.stdout.flush()
        try:
            check()
            print(f"ok   {name}")
        except Exception as error:  # a failure of any kind is the check's failure
            failed += 1
            print(f"FAIL {name}: {type(error).__name__}: {error}")
    sys.exit(1 if failed else 0)
