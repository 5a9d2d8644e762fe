#pragma once
// The command-line switches of zentivo: arguments beginning with '-' or '/'.
#include <QString>
#include <QStringList>

namespace zentivo::ui {

struct StartSwitches {
  QString text;  // every switch's text after its '-' or '/', joined

  // "h" anywhere starts the program in the tray.
  bool startHidden() const { return text.contains(QLatin1Char('h'), Qt::CaseInsensitive); }
  // Exactly "h" keeps a second start from bringing the running window forward.
  bool quietSecondStart() const { return text.compare(QLatin1String("h"), Qt::CaseInsensitive) == 0; }
};

// `arguments` without the program name.
StartSwitches collectStartSwitches(const QStringList& arguments);

}  // namespace zentivo::ui
