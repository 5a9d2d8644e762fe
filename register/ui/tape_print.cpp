#include "register/ui/tape_print.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "register/ui/message.h"
#include "ui/tape/tape_page_layout.h"

namespace tolvarin::ui {

int drawRegisterTape(QPagedPaintDevice& device, const QString& tapeText) {
  return zentivo::ui::printTapePages(device, tapeText, {0.5, 1.0}).pages;
}

void printRegisterTape(QWidget* parent, const QString& tapeText) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromLatin1(kPrintJobName));
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print"));
  if (dialog.exec() != QDialog::Accepted) return;
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty();
  if (!toFile && (QPrinterInfo::availablePrinters().isEmpty() || !printer.isValid())) {
    showRegisterMessage(parent, QString::fromLatin1(kNoPrinterMessage));
    return;
  }
  drawRegisterTape(printer, tapeText);
}

}  // namespace tolvarin::ui
