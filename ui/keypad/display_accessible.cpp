/*
 * Exposes a CDisplayField to assistive tools as static text with a read-only text interface. Name
 * and Value are the display text trimmed of spaces, and Description lists the lamps. The factory
 * is installed by CDisplayField's constructor and answers only for that exact class.
 */
#include "ui/keypad/display_accessible.h"

#include <QAccessibleWidget>
#include <QStringList>

#include "ui/keypad/display_field.h"

namespace zentivo::ui {
namespace {

class DisplayAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit DisplayAccessible(CDisplayField* display) : QAccessibleWidget(display, QAccessible::StaticText) {}

  // Requests for the text interface get this object itself; every other interface type goes to the
  // base.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
      case QAccessible::Value: return shown();
      case QAccessible::Description: return lamps();
      default: return QAccessibleWidget::text(t);
    }
  }

  // The text interface: the number as the display shows it, nothing to select.
  QString text(int startOffset, int endOffset) const override {
    // A negative end offset means "to the end". With "12.5" shown, text(1, 3) gives "2.".
    return shown().mid(startOffset, endOffset < 0 ? -1 : endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(shown().size()); }
  // The display has no selection or caret: these report none, and offsetAtPoint's -1 means no
  // character.
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    return {};
  }

 private:
  const CDisplayField* display() const { return static_cast<const CDisplayField*>(widget()); }
  QString shown() const { return display()->text().trimmed(); }
  // With a memory indicator and annunciator "DEG" this gives "Display, memory in use, DEG". The
  // memory window text is not read.
  QString lamps() const {
    QStringList parts{QStringLiteral("Display")};
    if (!display()->memoryIndicator().isEmpty()) parts << QStringLiteral("memory in use");
    if (!display()->annunciator().isEmpty()) parts << display()->annunciator();
    return parts.join(QStringLiteral(", "));
  }
};

}  // namespace

QAccessibleInterface* displayAccessibleFactory(const QString& className, QObject* object) {
  auto* display = qobject_cast<CDisplayField*>(object);
  // qobject_cast screens out other objects, and the class-name test also refuses subclasses. A
  // null result leaves the object to Qt's other factories.
  if (display == nullptr || className != QLatin1String(CDisplayField::staticMetaObject.className())) return nullptr;
  return new DisplayAccessible(display);
}

}  // namespace zentivo::ui
