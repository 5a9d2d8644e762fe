#pragma once
// Where each button of the standard keypad sits, what it shows and which key
// operation it sends: one table, so a key is found and moved in one place.
#include <span>

namespace zentivo::ui {

struct KeySpec {
  const char* resource;   // skin and object name
  const char* operation;  // key operation sent to the engine
  const char* label;      // caption on the cap (UTF-8)
  int row;
  int column;
  int rowSpan = 1;
  int columnSpan = 1;
};

// The main block: tape and memory rows, then digits and operators.
std::span<const KeySpec> standardKeys();

// The three cost / sell / margin pairs, in the order "1.", "2.", "3=".
struct SpecialPair {
  const char* pairLabel;  // "1.", "2.", "3="
  const char* redHint;    // shown under the pair with the red hints on
  KeySpec first;
  KeySpec second;
};
std::span<const SpecialPair> specialPairs();

// The small panel buttons above the display.
std::span<const KeySpec> panelKeys();

inline constexpr int kKeypadColumns = 5;

}  // namespace zentivo::ui
