#pragma once
// The calculator's display as assistive tools read it: a text whose name is the
// number shown, with the memory and mode lamps in its description.
class QAccessibleInterface;
class QObject;
class QString;

namespace zentivo::ui {

// A factory for QAccessible::installFactory: the interface of a CDisplayField.
QAccessibleInterface* displayAccessibleFactory(const QString& className, QObject* object);

}  // namespace zentivo::ui
