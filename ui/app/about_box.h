#pragma once
// The program menu's "About Zentivo...": name, version, license and the libraries used.
#include <QString>

class QWidget;

namespace zentivo::ui {

inline constexpr const char* kAboutTitle = "About Zentivo";

// The box's text (rich text) for the given version.
QString aboutText(const QString& version);
void showAboutBox(QWidget* parent);

}  // namespace zentivo::ui
