/*
 * Prints the tape text. Both the page drawing and the print dialog's callback go through drawTape,
 * so they get the same two-column layout. A printout counts as done only when at least one line
 * fits in a column, and failures are shown as messages.
 */
#include "register/ui/tape_print.h"

#include <QPrinter>

#include "register/ui/message.h"
#include "window_kit/print_with_dialog.h"
#include "window_kit/tape_page_layout.h"

namespace tolvarin::ui {

namespace {

zentivo::ui::TapePrintResult drawTape(QPagedPaintDevice& device, const QString& tapeText) {
  return zentivo::ui::printTapePages(device, tapeText, {0.5, 1.0});
}

}  // namespace

int drawRegisterTape(QPagedPaintDevice& device, const QString& tapeText) { return drawTape(device, tapeText).pages; }

void printRegisterTape(QWidget* parent, const QString& tapeText) {
  using zentivo::ui::PrintResult;
  const PrintResult result =
      zentivo::ui::printWithDialog(parent, QString::fromLatin1(kPrintJobName), QStringLiteral("Print"),
                                   [&tapeText](QPrinter& printer) { return drawTape(printer, tapeText).linesPerColumn > 0; });
  // The two messages cover the no-printer and failure results; any other result shows nothing.
  if (result == PrintResult::NoPrinter) showRegisterMessage(parent, QString::fromLatin1(zentivo::ui::kNoDefaultPrinter));
  if (result == PrintResult::Failed) showRegisterMessage(parent, QStringLiteral("The tape could not be printed."));
}

}  // namespace tolvarin::ui
