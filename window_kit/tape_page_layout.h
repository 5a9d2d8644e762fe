#pragma once
// The printed tape: two columns a sheet, the left column filled first, then the right,
// then a new sheet. The split is a pure function; the drawing takes any paged device
// (a printer or a PDF writer) so the output can be checked without paper.
#include <QString>
#include <QtGlobal>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;

namespace zentivo::ui {

// Lines of the tape text (CR LF or LF separated), in order.
QStringList tapeLines(const QString& tapeText);

// Groups of at most `linesPerColumn` lines; group 2k is a sheet's left column, 2k+1 its right.
std::vector<QStringList> splitIntoColumns(const QStringList& lines, int linesPerColumn);

struct TapePrintResult {
  int pages = 0;
  int linesPerColumn = 0;
};

// How far each column stops short of its right edge (the middle of the sheet for the
// left column, the sheet's edge for the right one), in inches.
struct TapeColumnInsets {
  qreal left = 0.0;
  qreal right = 0.0;
};

// Draws the tape on `device`: Arial one sixth of an inch high, a third of an inch
// of margin above and below each column, text right-aligned and word-wrapped.
TapePrintResult printTapePages(QPagedPaintDevice& device, const QString& tapeText, TapeColumnInsets insets = {});

}  // namespace zentivo::ui
