#include "tools/numbers/number_text.h"

#include "financial/printf_format.h"

namespace zentivo::tools {

using financial::formatText;

std::string strippedFixed(double value) {
  std::string text = formatText("%f", {value});
  if (text.find('.') == std::string::npos) return text;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string wholeText(double value) { return formatText("%.f", {value}); }

std::string rowsReport(const std::vector<std::string>& cells, std::size_t columns, int cellWidth,
                       std::string_view lineEnd) {
  std::string text;
  const std::string cellFormat = "%" + std::to_string(cellWidth) + "s";
  for (std::size_t k = 0; k < cells.size(); ++k) {
    text += formatText(cellFormat, {cells[k]});
    if ((k + 1) % columns == 0 || k + 1 == cells.size()) text += lineEnd;
  }
  return text;
}

}  // namespace zentivo::tools
