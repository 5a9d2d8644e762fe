#pragma once
// The formula panel of the tape window as the keypad sees it: while a formula is being
// added or edited, keys type their capture texts into it instead of working. The panel
// itself belongs to the user-formula list; headless it stays hidden.
#include <optional>
#include <string_view>

namespace zentivo::scientific {

enum class FormulaPanelState {
  Hidden = 0,     // the tape is shown; keys work
  ListShown = 1,  // keys do nothing at all
  Adding = 2,     // keys type into the formula edit box
  Editing = 3,
};

class FormulaPanel {
 public:
  virtual ~FormulaPanel() = default;
  virtual FormulaPanelState state() const { return FormulaPanelState::Hidden; }
  // Appends to the formula edit box and moves the caret to its end.
  virtual void appendToFormula(std::string_view /*text*/) {}
};

// The capture rule: hands the key's capture text to the panel when it takes it, and
// tells whether the key may go on. A key without a capture text always goes on.
bool keyProceedsPastPanel(FormulaPanel& panel, std::optional<std::string_view> captureText);

}  // namespace zentivo::scientific
