#include "ui/tape/tape_printing.h"

#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "ui/app/message_box.h"
#include "ui/tape/tape_page_layout.h"

namespace zentivo::ui {

void printTapeWithDialog(QWidget* parent, const QString& tapeText) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromLatin1(kTapeDocumentName));
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print Tape"));
  if (dialog.exec() != QDialog::Accepted) return;

  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty();
  if (!toFile && (QPrinterInfo::availablePrinters().isEmpty() || !printer.isValid())) {
    showMessage(parent, QString::fromLatin1(kNoPrinterMessage));
    return;
  }
  printTapePages(printer, tapeText);
}

}  // namespace zentivo::ui
