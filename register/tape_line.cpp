/*
 * Builds a printed tape line by appending the amount, mark and symbol to the label, each
 * right-aligned with spaces counted from a pixel measure.
 */
#include "register/tape_line.h"

#include "register/money.h"

namespace tolvarin {

int fixedTextWidth(std::string_view text) { return static_cast<int>(text.size()) * kSpaceWidth; }

std::string rightAlign(std::string_view text, int width, const TextWidth& measure) {
  const int textWidth = measure(text);
  std::string padded;
  // The + 3 rounds the pixel gap up to whole spaces. With fixedTextWidth, "12.00" is 20 px, so (68
  // - 20 + 3) / 4 = 12 spaces, giving 17 characters.
  if (textWidth < width) padded.assign(static_cast<std::size_t>((width - textWidth + 3) / kSpaceWidth), ' ');
  padded += text;
  return padded;
}

std::string composeTapeLine(const TapeLine& line, const TextWidth& measure) {
  return line.label + rightAlign(line.amount, kAmountColumnWidth, measure) +
         rightAlign(line.mark, kMarkColumnWidth, measure) + rightAlign(line.symbol, kSymbolColumnWidth, measure);
}

std::string departmentLabel(int department) { return std::to_string(department) + "    "; }

std::string pluLabel(int plu) { return formatTwoDigits(plu); }

}  // namespace tolvarin
