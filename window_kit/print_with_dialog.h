#pragma once
// Printing through the system's print dialog, with one rule for every Print of both
// programs: the output goes to the file chosen in the dialog, or else to an installed,
// valid printer. With neither (Qt falls back to PDF output with no file when no printer
// is installed) nothing is printed and the caller says so.
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace zentivo::ui {

// The tape's text when there is no printer (the calculator's and the register's).
inline constexpr const char* kNoDefaultPrinter = "You have no default printer!";

enum class PrintResult { Cancelled, NoPrinter, Printed, Failed };

// True when the printer, as the dialog left it, writes a chosen file (not a folder) or
// drives an installed printer.
bool hasPrintTarget(const QPrinter& printer);

// Shows the dialog titled `dialogTitle` for a job named `documentName`, then calls `draw`
// (false when it could not draw) if there is somewhere to print to.
PrintResult printWithDialog(QWidget* parent, const QString& documentName, const QString& dialogTitle,
                            const std::function<bool(QPrinter&)>& draw);

}  // namespace zentivo::ui
