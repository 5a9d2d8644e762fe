// The keypad's run of a user formula chosen on the formula panel.
#include "scientific/number_text.h"
#include "scientific/scientific_keypad.h"

namespace zentivo::scientific {

std::optional<AnnotatedResult> ScientificKeypad::runFormula(std::string_view formula) {
  std::optional<AnnotatedResult> result = scientific::runFormula(parser_, registers_, formula);
  if (!result || !result->success) return result;
  startTapeLine();
  showValue(fixedText(result->value, 12), result->annotated);
  return result;
}

}  // namespace zentivo::scientific
