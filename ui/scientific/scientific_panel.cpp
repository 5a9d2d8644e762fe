/*
 * Links the scientific keypad model to its widgets. runKey handles SHIFT and the two menu keys
 * locally. Any other operation becomes a scientific command for the model, followed by the changed
 * callback. The three menus belong to the owner widget and route their items through the same
 * press callback a click uses. refresh copies the model's angle and exponent modes back to the
 * latched keys and the display annunciator.
 */
#include "ui/scientific/scientific_panel.h"

#include <QMenu>

#include "scientific/scientific_key.h"
#include "scientific/scientific_keypad.h"
#include "ui/keypad/display_field.h"
#include "ui/scientific/scientific_keypad_widget.h"
#include "ui/scientific/scientific_layout.h"
#include "ui/scientific/scientific_menus.h"
#include "window_kit/skin/skin_button.h"

namespace zentivo::ui {
namespace {

// Gives an empty text for any value outside the three modes.
QString angleAnnunciator(parser::AngleMode mode) {
  switch (mode) {
    case parser::AngleMode::Degrees: return QStringLiteral("DEG");
    case parser::AngleMode::Radians: return QStringLiteral("RAD");
    case parser::AngleMode::Grads: return QStringLiteral("GRAD");
  }
  return {};
}

}  // namespace

ScientificPanel::ScientificPanel(QWidget& owner, scientific::ScientificKeypad& keypad, CScientificKeypad& keys,
                                 CDisplayField& display, std::function<void(const QString&)> press,
                                 std::function<void()> changed)
    : QObject(&owner),
      owner_(owner),
      keypad_(keypad),
      keys_(keys),
      display_(display),
      changed_(std::move(changed)),
      registerMenu_(new QMenu(&owner)),
      constantMenu_(new QMenu(&owner)),
      randomMenu_(new QMenu(&owner)) {
  // Each menu lambda captures its own copy of this function.
  const MenuPress menuPress = std::move(press);
  registerMenu_->setObjectName(QStringLiteral("registerMenu"));
  // Rebuilt each time, so the items show the registers as they are now.
  connect(registerMenu_, &QMenu::aboutToShow, this,
          [this, menuPress] { fillRegisterMenu(*registerMenu_, keypad_.registerMenuItems(), menuPress); });
  // Also filled once now, so the menu has items before it is first shown.
  fillRegisterMenu(*registerMenu_, keypad_.registerMenuItems(), menuPress);

  constantMenu_->setObjectName(QStringLiteral("constantMenu"));
  // Filled only once, since nothing here rebuilds the constants.
  fillConstantMenu(*constantMenu_, menuPress);

  randomMenu_->setObjectName(QStringLiteral("randomMenu"));
  fillRandomMenu(*randomMenu_, menuPress);
  // The range can change through this menu's own items, so the mark is set again each time it
  // opens.
  connect(randomMenu_, &QMenu::aboutToShow, this, [this] { markRandomRange(*randomMenu_, keypad_.randomRange()); });
  markRandomRange(*randomMenu_, keypad_.randomRange());
}

bool ScientificPanel::runKey(const QString& operation) {
  // These window-only names are checked before the command lookup so they never reach the model.
  // SHIFT changes only the widget, and changed_ is not called for it.
  if (operation == QLatin1String(kShiftOperation)) {
    keys_.setShifted(!keys_.shifted());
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
  // False lets the caller handle the operation elsewhere. Nothing is pressed and changed_ is not
  // called.
  if (!command) return false;
  keypad_.press(*command);
  changed_();
  return true;
}

void ScientificPanel::popUpBelowKey(QMenu* menu, const QString& operation) {
  // buttonFor finds a key only while it currently sends that operation. Otherwise the menu opens
  // at the owner's top-left corner.
  const SkinButton* key = keys_.buttonFor(operation);
  // Mapping (0, height) to global gives the key's bottom-left corner, so the menu opens just below
  // the key.
  const QPoint below = key != nullptr ? key->mapToGlobal(QPoint(0, key->height())) : owner_.mapToGlobal(QPoint(0, 0));
  menu->popup(below);
}

// `shown` affects only the annunciator. The latched keys are updated even while the block is
// hidden, so they are correct when it appears.
void ScientificPanel::refresh(bool shown) {
  keys_.setAngleMode(keypad_.angleMode());
  keys_.setExponentDisplay(keypad_.exponentDisplay());
  display_.setAnnunciator(shown ? angleAnnunciator(keypad_.angleMode()) : QString());
}

}  // namespace zentivo::ui
