#pragma once
// Composition of a printed tape line: a label, then the amount, mark and symbol, each
// right-aligned to its column by padding with spaces.
#include <functional>
#include <string>
#include <string_view>

namespace tolvarin {

// Width of a text in pixels, measured in the key pad's font. The window supplies the
// real measure; headless code uses fixedTextWidth.
using TextWidth = std::function<int(std::string_view)>;

// Headless measure: every character is 4 pixels wide, as wide as the padding space, so
// the three columns come out as exactly 17, 4 and 5 characters.
int fixedTextWidth(std::string_view text);

inline constexpr int kAmountColumnWidth = 68;
inline constexpr int kMarkColumnWidth = 16;
inline constexpr int kSymbolColumnWidth = 20;
inline constexpr int kSpaceWidth = 4;

// The text prefixed by (width - t + 3) / 4 spaces when its measured width t is below width.
std::string rightAlign(std::string_view text, int width, const TextWidth& measure);

struct TapeLine {
  std::string label;  // department or PLU label, or empty
  std::string amount;
  std::string mark;
  std::string symbol;
};

std::string composeTapeLine(const TapeLine& line, const TextWidth& measure);

// "1    " .. "8    ": a department line's label.
std::string departmentLabel(int department);
// "01".."99": a PLU line's label.
std::string pluLabel(int plu);

}  // namespace tolvarin
