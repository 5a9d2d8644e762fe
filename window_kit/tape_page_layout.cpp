/*
 * Splits tape text into lines, groups them into columns of as many lines as fit a page's height,
 * and paints the groups two to a sheet on any paged device, starting a new page before each left
 * column after the first. Font size, margins and line count all come from the device's logical
 * DPI, so the layout scales with the printer or PDF resolution.
 */
#include "window_kit/tape_page_layout.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace zentivo::ui {

QStringList tapeLines(const QString& tapeText) {
  QString text = tapeText;
  text.remove(QLatin1Char('\r'));
  return text.split(QLatin1Char('\n'));
}

std::vector<QStringList> splitIntoColumns(const QStringList& lines, int linesPerColumn) {
  std::vector<QStringList> columns;
  // A zero or negative count becomes 1, so the loop always advances; an empty list gives no
  // columns.
  const int step = std::max(1, linesPerColumn);
  for (qsizetype start = 0; start < lines.size(); start += step) columns.push_back(lines.mid(start, step));
  return columns;
}

TapePrintResult printTapePages(QPagedPaintDevice& device, const QString& tapeText, TapeColumnInsets insets) {
  QPainter painter(&device);
  if (!painter.isActive()) return {};

  const int dpiY = device.logicalDpiY();
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(std::max(1, dpiY / 6));
  font.setWeight(QFont::Medium);
  painter.setFont(font);

  const QFontMetrics metrics(font, &device);
  const int lineHeight = std::max(1, metrics.lineSpacing());
  const int margin = dpiY / 3;
  const int pageWidth = device.width();
  const int pageHeight = device.height();
  // Example: at 600 dpi the margins take 400 pixels of the page height, and the rest is divided by
  // the font's line spacing.
  const int linesPerColumn = std::max(1, (pageHeight - 2 * dpiY / 3) / lineHeight);

  const std::vector<QStringList> columns = splitIntoColumns(tapeLines(tapeText), linesPerColumn);
  const int half = pageWidth / 2;
  const int dpiX = device.logicalDpiX();
  const int leftInset = static_cast<int>(insets.left * dpiX);
  const int rightInset = static_cast<int>(insets.right * dpiX);
  const QRect columnRects[2] = {
      QRect(0, margin, std::max(1, half - leftInset), pageHeight - 2 * margin),
      QRect(half, margin, std::max(1, pageWidth - half - rightInset), pageHeight - 2 * margin),
  };

  // One page is counted as soon as there is any column; each later left column adds one.
  TapePrintResult result{columns.empty() ? 0 : 1, linesPerColumn};
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const bool leftColumn = i % 2 == 0;
    // Columns 2, 4 and so on open a new page; odd columns go to the right half of the current one.
    if (leftColumn && i > 0) {
      device.newPage();
      ++result.pages;
    }
    painter.drawText(columnRects[leftColumn ? 0 : 1], Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap,
                     columns[i].join(QLatin1Char('\n')));
  }
  return result;
}

}  // namespace zentivo::ui
