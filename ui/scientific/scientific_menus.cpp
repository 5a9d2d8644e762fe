/*
 * Fills the pop-up menus of the scientific block. Every item stores its command name as action
 * data and, when triggered, passes that name to the caller's press function, so the menus never
 * touch the keypad directly. Names come from scientific::scientificCommandName, given a key and an
 * integer argument. Each fill function clears the menu first, so it can be called again to
 * rebuild.
 */
#include "ui/scientific/scientific_menus.h"

#include <QActionGroup>
#include <QMenu>

#include "scientific/constants.h"
#include "scientific/scientific_key.h"
#include "window_kit/qt_text.h"

namespace zentivo::ui {
namespace {

// The argument defaults to 0 for keys that take none, such as Pi and E.
QString commandName(scientific::ScientificKey key, int argument = 0) {
  return QString::fromStdString(scientific::scientificCommandName({key, argument}));
}

// The press function and the operation are copied into the lambda, so neither needs to outlive
// this call. The stored data is what markRandomRange compares against.
QAction* addItem(QMenu& menu, const QString& label, const QString& operation, const MenuPress& press) {
  QAction* action = menu.addAction(label);
  action->setData(operation);
  QObject::connect(action, &QAction::triggered, &menu, [press, operation] { press(operation); });
  return action;
}

}  // namespace

void fillRegisterMenu(QMenu& menu, std::span<const scientific::RegisterMenuItem> items, const MenuPress& press) {
  menu.clear();
  for (const scientific::RegisterMenuItem& item : items) {
    // Register items are addressed by their offset from kFirstRegisterMenuCommand, so the first
    // register command gives index 0.
    const int index = item.command - scientific::kFirstRegisterMenuCommand;
    addItem(menu, QString::fromStdString(item.label), commandName(scientific::ScientificKey::RegisterItem, index),
            press);
  }
}

void fillConstantMenu(QMenu& menu, const MenuPress& press) {
  menu.clear();
  QMenu* group = nullptr;
  for (const scientific::Constant& constant : scientific::constants()) {
    const QString groupName = fromView(constant.menu);
    // A new sub-menu starts only when the group name differs from the previous constant's. A group
    // whose constants are not next to each other therefore gets a second sub-menu with the same
    // title.
    if (group == nullptr || group->title() != groupName) group = menu.addMenu(groupName);
    addItem(*group, fromView(constant.label), commandName(scientific::ScientificKey::Constant, constant.command),
            press);
  }
}

void fillRandomMenu(QMenu& menu, const MenuPress& press) {
  menu.clear();
  // One range at a time: the items show as a choice.
  auto* ranges = new QActionGroup(&menu);
  for (const scientific::RandomRangeItem& item : scientific::kRandomRangeItems) {
    QAction* action = addItem(menu, fromView(item.label),
                              commandName(scientific::ScientificKey::RandomRange, static_cast<int>(item.range)), press);
    action->setCheckable(true);
    ranges->addAction(action);
  }
  menu.addSeparator();
  addItem(menu, QStringLiteral("PI"), commandName(scientific::ScientificKey::Pi), press);
  addItem(menu, QStringLiteral("e"), commandName(scientific::ScientificKey::E), press);
}

void markRandomRange(QMenu& menu, scientific::RandomRange range) {
  const QString chosen = commandName(scientific::ScientificKey::RandomRange, static_cast<int>(range));
  // Only checkable items, the ranges, are touched, so PI and e never get a mark. A range with no
  // matching item leaves every mark off.
  for (QAction* action : menu.actions())
    if (action->isCheckable()) action->setChecked(action->data().toString() == chosen);
}

}  // namespace zentivo::ui
