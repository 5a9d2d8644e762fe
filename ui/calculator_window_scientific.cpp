// The calculator window's scientific block: the keys beside the adding-machine keys,
// their pop-up menus and the latched keys that show the keypad's modes.
#include <QHBoxLayout>
#include <QMenu>

#include "scientific/scientific_key.h"
#include "ui/calculator_window.h"
#include "ui/keypad/display_field.h"
#include "ui/keypad/keypad_widget.h"
#include "ui/scientific/scientific_keypad_widget.h"
#include "ui/scientific/scientific_layout.h"
#include "ui/scientific/scientific_menus.h"
#include "window_kit/skin/skin_button.h"

namespace zentivo::ui {
namespace {

constexpr int kBlockSpacing = 10;

QString angleAnnunciator(parser::AngleMode mode) {
  switch (mode) {
    case parser::AngleMode::Degrees: return QStringLiteral("DEG");
    case parser::AngleMode::Radians: return QStringLiteral("RAD");
    case parser::AngleMode::Grads: return QStringLiteral("GRAD");
  }
  return {};
}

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

void CCalculatorWindow::buildScientificMenus() {
  const MenuPress press = [this](const QString& operation) { pressKey(operation); };
  registerMenu_ = new QMenu(this);
  registerMenu_->setObjectName(QStringLiteral("registerMenu"));
  // Rebuilt each time, so the items show the registers as they are now.
  connect(registerMenu_, &QMenu::aboutToShow, this,
          [this, press] { fillRegisterMenu(*registerMenu_, scientific_->registerMenuItems(), press); });
  fillRegisterMenu(*registerMenu_, scientific_->registerMenuItems(), press);

  constantMenu_ = new QMenu(this);
  constantMenu_->setObjectName(QStringLiteral("constantMenu"));
  fillConstantMenu(*constantMenu_, press);

  randomMenu_ = new QMenu(this);
  randomMenu_->setObjectName(QStringLiteral("randomMenu"));
  fillRandomMenu(*randomMenu_, press);
  connect(randomMenu_, &QMenu::aboutToShow, this, [this] { markRandomRange(*randomMenu_, scientific_->randomRange()); });
  markRandomRange(*randomMenu_, scientific_->randomRange());
}

bool CCalculatorWindow::runScientificKey(const QString& operation) {
  if (operation == QLatin1String(kShiftOperation)) {
    scientificKeys_->setShifted(!scientificKeys_->shifted());
    return true;
  }
  if (operation == QLatin1String(kRegisterMenuOperation)) {
    popUpBelowKey(registerMenu_, operation);
    return true;
  }
  if (operation == QLatin1String(kConstantMenuOperation)) {
    popUpBelowKey(constantMenu_, operation);
    return true;
  }
  const auto command = scientific::scientificCommandFromName(operation.toStdString());
  if (!command) return false;
  scientific_->press(*command);
  refresh();
  return true;
}

void CCalculatorWindow::popUpBelowKey(QMenu* menu, const QString& operation) {
  const SkinButton* key = scientificKeys_->buttonFor(operation);
  const QPoint below = key != nullptr ? key->mapToGlobal(QPoint(0, key->height())) : mapToGlobal(QPoint(0, 0));
  menu->popup(below);
}

void CCalculatorWindow::refreshScientificKeys() {
  if (scientificKeys_ == nullptr) return;
  scientificKeys_->setAngleMode(scientific_->angleMode());
  scientificKeys_->setExponentDisplay(scientific_->exponentDisplay());
  const bool scientific = keypadMode_ == KeypadMode::Scientific;
  display_->setAnnunciator(scientific ? angleAnnunciator(scientific_->angleMode()) : QString());
}

}  // namespace zentivo::ui
