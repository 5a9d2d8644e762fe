/*
 * Scales pixel sizes by the application font's pixel size over 12, never by less than 1.
 */
#include "window_kit/font_scale.h"

#include <QApplication>
#include <QFontInfo>
#include <algorithm>

namespace zentivo::ui {

double systemFontScale() {
  constexpr double kUsualFontPixels = 12.0;
  return std::max(1.0, QFontInfo(QApplication::font()).pixelSize() / kUsualFontPixels);
}

// Rounds to the nearest pixel: 20 at a 15-pixel font gives 20 × 1.25 = 25.
int scaledToFont(int pixels) { return static_cast<int>(pixels * systemFontScale() + 0.5); }

QSize scaledToFont(QSize size) { return {scaledToFont(size.width()), scaledToFont(size.height())}; }

}  // namespace zentivo::ui
