"""tolvarin as a screen reader user meets it: a sale rung up by key names and its
total read, the settings reached through the password prompt by the keyboard, the
passwords masked, and no control without a name."""
import pathlib
import subprocess
import sys
import tempfile
import os

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "testing" / "atspi"))
import atspi_driver as at  # noqa: E402

home = tempfile.mkdtemp(prefix="atspi-tolvarin-")
# Department 1 takes open prices.
subprocess.run([sys.argv[1], "settings", "set", "--password", "5807", "department_1_status=0"],
               env=dict(os.environ, ZENTIVO_HOME=home), check=True, stdout=subprocess.DEVNULL)
program = at.Program(sys.argv[1], "tolvarin", home=home)
pad = program.app


def rings_up_a_sale_by_key_names():
    for name in ("1", "0", "0", "Department 1", "2", "5", "0", "Department 1", "Subtotal"):
        at.press(pad, name)
    subtotal = at.must_find(pad, "label", description="Subtotal")
    try:
        at.wait_for(lambda: at.text_of(subtotal) == "3.50", "3.50 as the subtotal", timeout=5)
    except at.Failure:
        raise at.Failure(f"the subtotal reads {at.text_of(subtotal)!r}, the tape {at.text_of(at.must_find(pad, 'text', 'Receipt tape'))!r}")
    at.press(pad, "Total, cash")
    tape = at.must_find(pad, "text", "Receipt tape")
    at.wait_for(lambda: "total price :3.50" in at.text_of(tape), "the total on the receipt", timeout=5)
    assert at.text_of(subtotal) == "3.50", at.text_of(subtotal)


def every_key_and_input_is_named():
    missing = at.unnamed_controls(pad)
    assert not missing, ", ".join(missing)
    # Department keys are told apart from the digit keys.
    at.must_find(pad, "push button", "Department 8")


def a_refused_key_says_why():
    at.press(pad, "5")
    at.press(pad, "Department 2")  # not programmed
    at.must_find(pad, "label", "Department 2 is not programmed: press Setting (J)")
    at.press(pad, "Clear")


def settings_open_by_keyboard_with_masked_passwords():
    at.press(pad, "Settings")
    prompt = at.must_find(pad, "dialog")
    field = at.must_find(prompt, "password text", "Please enter your password:")
    at.set_text(field, "5807")
    at.press(prompt, "OK")
    settings = at.must_find(pad, "dialog", "VemoPOS Settings...", timeout=10)
    at.wait_for(lambda: at.find(settings, "password text") is not None, "the masked password fields")
    missing = at.unnamed_controls(settings)
    assert not missing, ", ".join(missing)
    at.must_find(settings, "text", "PLU number")
    at.press(settings, "Cancel")


try:
    at.run([
        ("a sale rung up by key names reads its total", rings_up_a_sale_by_key_names),
        ("every key and input has a name", every_key_and_input_is_named),
        ("a refused key says why", a_refused_key_says_why),
        ("the settings open behind the password, with masked passwords", settings_open_by_keyboard_with_masked_passwords),
    ])
finally:
    program.close()
