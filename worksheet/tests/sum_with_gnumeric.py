"""Prints what Gnumeric computes for =SUM(RANGE) on one sheet of an .xls file.

Usage: sum_with_gnumeric.py BOOK.xls SHEET RANGE (for example B3:B122). The workbook is
converted to Gnumeric's XML, the formula is put in a free cell of the sheet, and the
recalculated sheet is exported as CSV. SUM adds numeric cells only, so text that merely
looks like a number adds nothing.
"""
import csv
import os
import re
import subprocess
import sys
import tempfile

FORMULA_ROW = 0
FORMULA_COLUMN = 250  # column IQ, far right of anything the calculators write


def main(book, sheet, cell_range):
    with tempfile.TemporaryDirectory() as folder:
        xml_path = os.path.join(folder, "book.xml")
        subprocess.run(["ssconvert", "-T", "Gnumeric_XmlIO:sax:0", book, xml_path],
                       check=True, capture_output=True)
        with open(xml_path, encoding="utf-8") as xml_file:
            xml = xml_file.read()
        name = re.escape("<gnm:Name>" + sheet + "</gnm:Name>")
        match = re.search(name + r".*?<gnm:Cells>", xml, re.S)
        if match is None:
            sys.exit("no sheet " + sheet)
        formula = '<gnm:Cell Row="%d" Col="%d">=SUM(%s)</gnm:Cell>' % (FORMULA_ROW, FORMULA_COLUMN, cell_range)
        xml = xml[:match.end()] + formula + xml[match.end():]
        with open(xml_path, "w", encoding="utf-8") as xml_file:
            xml_file.write(xml)
        subprocess.run(["ssconvert", "--recalc", "-S", xml_path, os.path.join(folder, "sheet_%s.csv")],
                       check=True, capture_output=True)
        with open(os.path.join(folder, "sheet_" + sheet + ".csv"), encoding="utf-8", newline="") as csv_file:
            rows = list(csv.reader(csv_file))
        print(rows[FORMULA_ROW][FORMULA_COLUMN])


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
