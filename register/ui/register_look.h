#pragma once
// The register's fonts and field colours.
#include <QColor>
#include <QFont>
#include <QString>

namespace tolvarin::ui {

inline const QColor kDisplayBackground{192, 231, 194};
inline const QColor kTapeBackground{255, 255, 202};

// Arial (or its metric twin) `height` pixels high at the given weight (400 normal, 600 semi-bold).
QFont registerFont(int height, int weight);

// A label's style sheet: the background colour with a thin sunken border.
QString fieldStyle(const QColor& background);

}  // namespace tolvarin::ui
