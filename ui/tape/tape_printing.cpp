/*
 * Prints the tape text through the shared print dialog, then shows a message when no printer
 * exists or the print fails.
 */
#include "ui/tape/tape_printing.h"

#include <QPrinter>

#include "ui/app/message_box.h"
#include "window_kit/print_with_dialog.h"
#include "window_kit/tape_page_layout.h"

namespace zentivo::ui {

void printTapeWithDialog(QWidget* parent, const QString& tapeText) {
  // A layout with zero lines per column counts as a failed print, so an empty page never passes as
  // success.
  const PrintResult result =
      printWithDialog(parent, QString::fromLatin1(kTapeDocumentName), QStringLiteral("Print Tape"),
                      [&tapeText](QPrinter& printer) { return printTapePages(printer, tapeText).linesPerColumn > 0; });
  if (result == PrintResult::NoPrinter) showMessage(parent, QString::fromLatin1(kNoDefaultPrinter));
  if (result == PrintResult::Failed) showMessage(parent, QStringLiteral("The tape could not be printed."));
}

}  // namespace zentivo::ui
