#pragma once
// SIGTERM, SIGINT and SIGHUP become a normal quit of the Qt event loop, so the program
// ends through its usual saving path instead of being cut off.
class QObject;

namespace tolvarin::ui {

// Installs the handlers; the returned notifier lives as long as `owner`.
void quitOnTerminationSignals(QObject* owner);

}  // namespace tolvarin::ui
