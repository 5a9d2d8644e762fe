"""Prints every sheet of an .xls file as xlrd reads it, for the worksheet tests.

Output: "sheet<TAB>name" per sheet, then "row<TAB>cell<TAB>cell..." per row. Text cells are
printed as they are (tab, newline and backslash escaped); numbers with repr(), after
"number:" when the option --types is given.
"""
import sys

import xlrd


SHOW_TYPES = "--types" in sys.argv


def cell_text(cell):
    if cell.ctype == xlrd.XL_CELL_NUMBER:
        return ("number:" if SHOW_TYPES else "") + repr(cell.value)
    text = str(cell.value)
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def main(path):
    book = xlrd.open_workbook(path)
    out = sys.stdout
    for sheet in book.sheets():
        out.write("sheet\t" + sheet.name + "\n")
        for row in range(sheet.nrows):
            out.write("\t".join(["row"] + [cell_text(cell) for cell in sheet.row(row)]) + "\n")


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8")
    main(sys.argv[1])
