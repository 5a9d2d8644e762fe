// The calculator window's part in user formulas: the panel in the tape window, the
// "Formula" key, the keys the panel takes, and running a chosen formula.
#include "settings/settings_files.h"
#include "ui/calculator_window.h"
#include "ui/window_engine_host.h"
#include "ui/formula/formula_panel_widget.h"
#include "ui/tape/tape_window.h"

namespace zentivo::ui {

void CCalculatorWindow::buildFormulaPanel() {
  formulaPanel_ = new CFormulaPanel(settings::calculatorSettingPath(), tape_);
  tape_->addFormulaPanel(formulaPanel_);
  scientific_->setFormulaPanel(*formulaPanel_);
  connect(formulaPanel_, &CFormulaPanel::shownChanged, tape_, &CTapeWindow::showFormulaPanel);
  // The panel closed: the keys go back to the keypad.
  connect(formulaPanel_, &CFormulaPanel::shownChanged, this, [this](bool shown) {
    if (!shown) setTapeFocus(false);
  });
  connect(formulaPanel_, &CFormulaPanel::runRequested, this, &CCalculatorWindow::runFormula);
}

void CCalculatorWindow::runFormula(const QString& formula) {
  const auto result = scientific_->runFormula(formula.toStdString());
  if (result && !result->success) engineHost_->showMessage(result->resultText);
  refresh();
}

std::optional<bool> CCalculatorWindow::formulaPanelKey(const KeyStroke& stroke) {
  if (formulaPanel_ == nullptr || formulaPanel_->state() == scientific::FormulaPanelState::Hidden) return std::nullopt;
  const bool plain = (stroke.modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
  const bool enterOrEscape =
      stroke.key == Qt::Key_Return || stroke.key == Qt::Key_Enter || stroke.key == Qt::Key_Escape;
  if (plain && enterOrEscape) {
    if (!stroke.release) formulaPanel_->takeKey(stroke.key);
    return true;
  }
  // Typing in the edit box or moving in the list stays there; Ctrl shortcuts still act.
  if (formulaPanel_->hasKeyboard() && !isWindowShortcut(stroke)) return false;
  return std::nullopt;
}

}  // namespace zentivo::ui
