// The calculator window's scientific block: the keys beside the adding-machine keys; the
// panel object works their menus and modes.
#include <QHBoxLayout>
#include <QMenu>

#include "ui/calculator_window.h"
#include "ui/keypad/keypad_widget.h"
#include "ui/scientific/scientific_keypad_widget.h"
#include "ui/scientific/scientific_panel.h"

namespace zentivo::ui {
namespace {

constexpr int kBlockSpacing = 10;

}  // namespace

QLayout* CCalculatorWindow::buildKeysRow() {
  // A layout of the body, not a widget of its own: hiding the scientific block then
  // reaches the window's fixed size at once.
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(kBlockSpacing);
  scientificKeys_ = new CScientificKeypad(body_);
  scientificKeys_->setVisible(keypadMode_ == KeypadMode::Scientific);
  // Both blocks end on the same bottom row of keys.
  row->addWidget(scientificKeys_, 0, Qt::AlignBottom);
  keypad_ = new CKeypad(body_);
  row->addWidget(keypad_, 0, Qt::AlignBottom);
  connect(keypad_, &CKeypad::keyClicked, this, &CCalculatorWindow::pressKey);
  connect(scientificKeys_, &CScientificKeypad::keyClicked, this, &CCalculatorWindow::pressKey);
  return row;
}

bool CCalculatorWindow::runScientificKey(const QString& operation) { return scientificPanel_->runKey(operation); }

void CCalculatorWindow::refreshScientificKeys() {
  if (scientificPanel_ != nullptr) scientificPanel_->refresh(keypadMode_ == KeypadMode::Scientific);
}

QMenu* CCalculatorWindow::registerMenu() const { return scientificPanel_->registerMenu(); }
QMenu* CCalculatorWindow::constantMenu() const { return scientificPanel_->constantMenu(); }
QMenu* CCalculatorWindow::randomMenu() const { return scientificPanel_->randomMenu(); }

}  // namespace zentivo::ui
