/*
 * Creates a push button owned by parent and findable by objectName, with auto-default off so focus
 * never makes it the default.
 */
#include "window_kit/dialog_button.h"

#include <QPushButton>

namespace zentivo::ui {

QPushButton* dialogButton(QWidget* parent, const QString& caption, const QString& objectName) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  button->setAutoDefault(false);
  return button;
}

}  // namespace zentivo::ui
