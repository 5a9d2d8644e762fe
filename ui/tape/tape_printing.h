#pragma once
// Printing the tape from the window: the print dialog (which also offers a PDF file),
// the no-printer message, then the two-column pages.
#include <QString>

class QWidget;

namespace zentivo::ui {

inline constexpr const char* kTapeDocumentName = "Result";

void printTapeWithDialog(QWidget* parent, const QString& tapeText);

}  // namespace zentivo::ui
