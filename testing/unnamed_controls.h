#pragma once
// The controls under a widget that assistive tools would read without a name: every
// button, field, list and box a user can reach needs one (its label, text or buddy).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

namespace zentivo::test_support {

inline bool isControl(const QWidget* widget) {
  return qobject_cast<const QAbstractButton*>(widget) != nullptr || qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr || qobject_cast<const QComboBox*>(widget) != nullptr ||
         qobject_cast<const QAbstractItemView*>(widget) != nullptr || qobject_cast<const QTextEdit*>(widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

// Parts of another control (a combo box's list, a spin box's line edit, a tab bar's arrows).
inline bool isPartOfAnotherControl(const QWidget* widget, const QWidget* root) {
  for (const QWidget* parent = widget->parentWidget(); parent != nullptr && parent != root->parentWidget();
       parent = parent->parentWidget()) {
    if (qobject_cast<const QComboBox*>(parent) != nullptr || qobject_cast<const QAbstractSpinBox*>(parent) != nullptr ||
        qobject_cast<const QTabBar*>(parent) != nullptr || qobject_cast<const QScrollBar*>(parent) != nullptr ||
        qobject_cast<const QAbstractItemView*>(parent) != nullptr) {
      return true;
    }
  }
  return false;
}

// "objectName (class)" of each control without a name, in creation order.
// Controls hidden on purpose (not merely in a window not shown yet) are left out.
inline QStringList unnamedControls(QWidget* root) {
  QStringList unnamed;
  QList<QWidget*> widgets{root};
  widgets += root->findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    if (!isControl(widget) || isPartOfAnotherControl(widget, root)) continue;
    if (widget->isHidden() && widget != root) continue;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible != nullptr && !accessible->text(QAccessible::Name).trimmed().isEmpty()) continue;
    unnamed << QStringLiteral("%1 (%2)").arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()));
  }
  return unnamed;
}

}  // namespace zentivo::test_support
