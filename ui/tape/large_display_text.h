#pragma once
// The large display shows the display text in big type; a text too long for it is cut
// to the characters that fit minus three, followed by "...".
#include <QString>

namespace zentivo::ui {

QString fitLargeDisplayText(const QString& text, int fittingCharacters);

}  // namespace zentivo::ui
