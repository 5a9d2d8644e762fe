"""zentivo as a screen reader user meets it: keys found by their names, a sum read
from the display, a "Financial 2..." calculator opened by the keyboard, filled and
read, and no control without a name."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "testing" / "atspi"))
import atspi_driver as at  # noqa: E402

program = at.Program(sys.argv[1], "zentivo")
window = program.app


def display():
    return at.must_find(window, "label", description="Display")


def adds_twelve_and_three():
    for name in ("Clear", "1", "2", "Add", "3", "Equals"):
        at.press(window, name)
    shown = at.wait_for(lambda: at.text_of(display()) if at.text_of(display()).startswith("15") else None,
                        "15 on the display", timeout=5)
    assert shown.rstrip(".") == "15", shown


def every_key_and_input_is_named():
    missing = at.unnamed_controls(window)
    assert not missing, ", ".join(missing)


def opens_a_financial_two_calculator_by_keyboard():
    at.press(window, "Calculator functions")
    sheet = at.must_find(program.app, "dialog", "Calculator Function")
    at.select(at.must_find(sheet, "page tab list"), 1)
    categories = at.must_find(sheet, "list", "Categories")
    at.select(categories, 8)  # "Other Calculators"
    entries = at.must_find(sheet, "list", "Calculators")
    at.wait_for(lambda: entries.childCount > 0, "the category's calculators")
    at.tab_to(entries)
    at.select(entries, 0)
    at.key(at.RETURN)
    dialog = at.must_find(program.app, "dialog", "Calculate Hourly Wage...")
    missing = at.unnamed_controls(dialog)
    assert not missing, ", ".join(missing)
    at.set_text(at.must_find(dialog, "text", "Gross Pay Check Amount:"), "1000")
    at.set_text(at.must_find(dialog, "text", "Hours Worked per week:"), "40")
    at.press(dialog, "Calculate")
    wage = at.must_find(dialog, "text", "Hourly Wage:")
    at.wait_for(lambda: at.text_of(wage), "the hourly wage", timeout=5)
    assert at.text_of(wage) == "25.00", at.text_of(wage)
    at.press(dialog, "Done")
    at.press(sheet, "Cancel")


try:
    at.run([
        ("keys by name add 12 and 3 and the display reads 15", adds_twelve_and_three),
        ("every key and input has a name", every_key_and_input_is_named),
        ("a Financial 2 calculator opens by Enter, is filled and read", opens_a_financial_two_calculator_by_keyboard),
    ])
finally:
    program.close()
