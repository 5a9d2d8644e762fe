#pragma once
// What a screen reader says for each key of the calculator's pads: a name in words
// ("Natural logarithm", "Subtotal") rather than the face ("IN", "ST"), and the keyboard
// key that presses it.
#include <QString>

class QAbstractButton;

namespace zentivo::ui {

struct KeyName {
  const char* operation;  // the key operation or panel command the button sends
  const char* name;
  const char* shortcut;  // empty when no keyboard key presses it
};

// The name of a key operation; none for an operation the table lacks.
const KeyName* findKeyName(const QString& operation);

// Gives the button the name and description of its operation, and the shortcut to its
// tooltip; a button whose operation the table lacks keeps its face as its name.
void nameKey(QAbstractButton* button, const QString& operation);

}  // namespace zentivo::ui
