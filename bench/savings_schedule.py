# The text of `zentivo calc savings-accumulated investment=1000 years=65535 rate=0.5`.
import datetime, sys
investment, years, growth = 1000.0, 65535, 1 + 0.5 / 100
start = datetime.date.today()
invested = value = 0.0
lines = ["%-10s%20s%24s%24s" % ("Year", "Investment", "Total Investment", "Total Value")]
for year in range(1, years + 1):
    invested += investment; value = (value + investment) * growth
    lines.append("%-10s%20.2f%24.2f%24.2f" % ("%04d/%02d" % (start.year + year - 1, start.month), investment, invested, value))
sys.stdout.write("Savings: %.2f\n\n" % value + "\n".join(lines) + "\n")
