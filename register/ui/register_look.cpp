/*
 * Builds the register's fonts, Arial at a pixel height and weight with a sans-serif fallback hint,
 * and label style sheets that paint a background under a sunken border.
 */
#include "register/ui/register_look.h"

namespace tolvarin::ui {

QFont registerFont(int height, int weight) {
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(height);
  font.setWeight(static_cast<QFont::Weight>(weight));
  return font;
}

QString fieldStyle(const QColor& background) {
  return QStringLiteral("QLabel { background: %1; color: black; border: 2px inset #7a8a7c; padding: 0 6px; }")
      .arg(background.name());
}

}  // namespace tolvarin::ui
