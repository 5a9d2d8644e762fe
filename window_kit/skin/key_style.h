#pragma once
// The look of each keypad button, chosen by its resource name: ivory digits, darker
// operators, an amber total key, red clear keys, grey memory and tape keys.
#include <QColor>
#include <QString>

namespace zentivo::ui {

enum class KeyStyle { Digit, Operator, Total, Clear, Memory, Function, Special, Panel };

// The three faces of a skinned button ("U", "F", "D" after the resource name).
enum class KeyFace { Up, Over, Down };

struct KeyColors {
  QColor top;     // gradient start of the key cap
  QColor bottom;  // gradient end
  QColor rim;     // outline
  QColor label;
};

KeyStyle styleForResource(const QString& resourceName);
KeyColors colorsFor(KeyStyle style, KeyFace face);

// The face's suffix letter, as the skin names its pictures.
QChar faceLetter(KeyFace face);

}  // namespace zentivo::ui
