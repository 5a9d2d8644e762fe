#pragma once
// Sizes that grow with the system font: keys, the display and the tape keep their
// look at the usual 9 pt and grow with a larger font setting, so their text stays whole.
#include <QSize>

namespace zentivo::ui {

// How much larger than the usual 9 pt (12 pixels) the application's font is; 1 at or below it.
double systemFontScale();

int scaledToFont(int pixels);
QSize scaledToFont(QSize size);

}  // namespace zentivo::ui
