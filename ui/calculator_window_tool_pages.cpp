// The currency page's way to the display, the tape and the currency list.
#include "core/number_format.h"
#include "ui/calculator_window.h"

namespace zentivo::ui {

double CCalculatorWindow::displayValue() const { return core::readShownNumber(engine_->display()); }

void CCalculatorWindow::showInDisplay(double value) {
  engine_->setEntryValue(value, true);
  refresh();
}

void CCalculatorWindow::printToTape(const std::vector<std::string>& lines) {
  for (const auto& line : lines) commitTapeText(line);
  commitTapeText({});
  commitTapeText({});
  refresh();
}

}  // namespace zentivo::ui
