#include "window_kit/print_with_dialog.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace zentivo::ui {

bool hasPrintTarget(const QPrinter& printer) {
  const QString file = printer.outputFileName();
  if (file.isEmpty()) return !QPrinterInfo::availablePrinters().isEmpty() && printer.isValid();
  // With no printer installed the dialog offers "Print to File" named after the home
  // folder; a folder is not a file to print to.
  return !file.endsWith(QLatin1Char('/')) && !QFileInfo(file).isDir();
}

PrintResult printWithDialog(QWidget* parent, const QString& documentName, const QString& dialogTitle,
                            const std::function<bool(QPrinter&)>& draw) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(documentName);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(dialogTitle);
  if (dialog.exec() != QDialog::Accepted) return PrintResult::Cancelled;
  if (!hasPrintTarget(printer)) return PrintResult::NoPrinter;
  return draw(printer) ? PrintResult::Printed : PrintResult::Failed;
}

}  // namespace zentivo::ui
