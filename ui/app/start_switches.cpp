/*
 * Each argument beginning with '-' or '/' adds its text after that character, so "-h /x" gives
 * "hx"; other arguments are skipped.
 */
#include "ui/app/start_switches.h"

namespace zentivo::ui {

StartSwitches collectStartSwitches(const QStringList& arguments) {
  StartSwitches switches;
  for (const QString& argument : arguments) {
    if (argument.startsWith(QLatin1Char('-')) || argument.startsWith(QLatin1Char('/')))
      switches.text += argument.mid(1);
  }
  return switches;
}

}  // namespace zentivo::ui
