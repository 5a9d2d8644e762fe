/*
 * Decides whether a key goes on past the formula panel to the calculator, feeding its captured
 * text into a formula being added or edited.
 */
#include "scientific/formula_panel.h"

namespace zentivo::scientific {

bool keyProceedsPastPanel(FormulaPanel& panel, std::optional<std::string_view> captureText) {
  if (!captureText) return true;
  switch (panel.state()) {
    case FormulaPanelState::Hidden: return true;
    // With the list shown, a key that has text is swallowed and added nowhere.
    case FormulaPanelState::ListShown: return false;
    case FormulaPanelState::Adding:
    case FormulaPanelState::Editing:
      panel.appendToFormula(*captureText);
      return false;
  }
  return true;
}

}  // namespace zentivo::scientific
