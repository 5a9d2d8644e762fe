#pragma once
// The programs and files zentivo opens beside itself: the tolvarin cash register,
// the external spreadsheet engine and the help file. Each is found by an absolute
// path in the program's own folders and started without a shell.
#include <QString>

class QWidget;

namespace zentivo::ui {

// The folder of the commands users type (zentivo, tolvarin): the running program's own,
// or the one the window program was handed over from.
QString commandsDir();
// The zentivo command, as a desktop entry starts it.
QString zentivoCommandPath();

// Absolute path of tolvarin beside the zentivo command.
QString cashRegisterPath();
// Starts tolvarin with no arguments; a missing program shows nothing.
bool startCashRegister();

QString spreadsheetEnginePath();
bool startSpreadsheetEngine();
// The "not found" dialog of the spreadsheet mode.
void showSpreadsheetNotFound(QWidget* parent);

// The help file when it is installed, else an empty text.
QString helpFilePath();
// Shows the help file in the program's help window, or says where it should be.
void openHelp(QWidget* owner);

}  // namespace zentivo::ui
