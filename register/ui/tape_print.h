#pragma once
// The Print key: the print dialog (a printer or a PDF file), "You have no default
// printer!" when there is neither, then the tape in two columns a page.
#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace tolvarin::ui {

inline constexpr const char* kPrintJobName = "Result";

void printRegisterTape(QWidget* parent, const QString& tapeText);

// The pages themselves: the left column stops half an inch before the middle, the right
// one an inch before the edge. Returns the number of pages.
int drawRegisterTape(QPagedPaintDevice& device, const QString& tapeText);

}  // namespace tolvarin::ui
