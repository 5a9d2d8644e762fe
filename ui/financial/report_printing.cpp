/*
 * Lays report text out as pages on any paged device. paginateReport splits the text,
 * pageWithHeading heads each page, and every page is drawn word-wrapped into the same rectangle.
 * drawReportPages does this for a whole text, and ReportPagePainter does it for text arriving in
 * pieces. reportPdfBytes runs the same drawing into an in-memory PDF writer. printReportWith has
 * UserPrompts set up a printer, checks there is a target, then calls the drawing function and
 * reports any failure through UserPrompts.
 */
#include "ui/financial/report_printing.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>
#include <memory>

#include "calculators/messages.h"
#include "calculators/report_files.h"
#include "calculators/report_pages.h"
#include "ui/financial/user_prompts.h"
#include "window_kit/print_with_dialog.h"

namespace zentivo::ui::financial {
namespace {

// The printer's standard character: 10 points high, normal width and weight.
constexpr double kFontPoints = 10.0;
// The text starts 1.3 inches from the paper's corner and is 10 inches wide and high.
constexpr double kMarginInches = 1.3;
// Extra device units below the top margin; unlike the margins, this value does not scale with
// resolution.
constexpr int kTopExtra = 30;
constexpr int kTextInches = 10;

QFont reportFont(const QPaintDevice& device) {
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  font.setWeight(QFont::Normal);
  // Points to pixels at the device's resolution: at 600 dpi, 10 × 600 / 72 = 83.3, rounded to 83
  // pixels, so the text keeps its printed size on any device.
  font.setPixelSize(static_cast<int>(std::lround(kFontPoints * device.logicalDpiY() / 72.0)));
  return font;
}

// Device units, from the printable area's corner. The rectangle is kept on the
// paper, so word wrapping happens where the text can still be seen.
QRect textRectangle(const QPagedPaintDevice& device) {
  const int dpiX = device.logicalDpiX();
  const int dpiY = device.logicalDpiY();
  // Painting starts at the printable area's corner, not the paper's, so that offset is taken off
  // the margins.
  const QPoint offset = device.pageLayout().paintRectPixels(dpiX).topLeft();
  // At 600 dpi the 1.3-inch margin is 780 units; if the printable area begins 150 units in, the
  // text starts at 630. A margin inside the unprintable edge clamps to 0.
  const int left = std::max(0, static_cast<int>(kMarginInches * dpiX) - offset.x());
  const int top = std::max(0, static_cast<int>(kMarginInches * dpiY) - offset.y() + kTopExtra);
  // The right and bottom edges are held to the device's size, so a smaller page shrinks the
  // rectangle instead of wrapping text off the paper.
  const int right = std::min(left + kTextInches * dpiX, device.width());
  const int bottom = std::min(top + kTextInches * dpiY, device.height());
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

bool drawReportPages(QPagedPaintDevice& device, const std::string& reportText) {
  const auto pages = calculators::paginateReport(reportText);
  QPainter painter;
  // If painting cannot start, nothing is drawn and the caller gets false.
  if (!painter.begin(&device)) return false;
  painter.setFont(reportFont(device));
  const QRect rectangle = textRectangle(device);
  for (std::size_t n = 0; n < pages.size(); ++n) {
    // A new page comes before every page but the first, so the output never opens with a blank
    // page.
    if (n > 0) device.newPage();
    const std::string page = calculators::pageWithHeading(static_cast<int>(n) + 1, pages[n]);
    painter.drawText(rectangle, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromUtf8(page));
  }
  // The result of end() is returned, so a failure while finishing the output is reported too.
  return painter.end();
}

std::optional<std::string> reportPdfBytes(const std::string& reportText) {
  // Fonts need a GUI application; the command line has none of its own.
  int argc = 3;
  char program[] = "zentivo";
  char platformOption[] = "-platform";
  char platform[] = "offscreen";
  char* argv[] = {program, platformOption, platform, nullptr};
  // Declared before the buffer and writer, so an application made here is destroyed only after
  // both of them.
  std::unique_ptr<QGuiApplication> ownApplication;
  if (QCoreApplication::instance() == nullptr) {
    ownApplication = std::make_unique<QGuiApplication>(argc, argv);
  } else if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    return std::nullopt;
  }
  QBuffer buffer;
  if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
  {
    QPdfWriter writer(&buffer);
    // At 600 units per inch the report font is 83 pixels and the margin 780 units.
    writer.setResolution(600);
    if (!drawReportPages(writer, reportText)) return std::nullopt;
  }
  return buffer.data().toStdString();
}

bool writeReportPdf(const std::filesystem::path& path, const std::string& reportText) {
  const auto pdf = reportPdfBytes(reportText);
  return pdf && calculators::writeReportFile(path, *pdf);
}

ReportPagePainter::ReportPagePainter(QPagedPaintDevice& device)
    : device_(device), painter_(std::make_unique<QPainter>()) {
  // If begin fails, begun() stays false, so add and drawPage draw nothing and finish returns
  // false.
  if (painter_->begin(&device_)) painter_->setFont(reportFont(device_));
}

ReportPagePainter::~ReportPagePainter() {
  if (painter_->isActive()) painter_->end();
}

bool ReportPagePainter::begun() const { return painter_->isActive(); }

// If the pending text now makes three pages, the first two are drawn and the third stays pending,
// since later text may still land on it.
void ReportPagePainter::add(std::string_view text) {
  pending_ += text;
  // Pages before the last one can no longer change.
  auto pages = calculators::paginateReport(pending_);
  if (pages.size() < 2) return;
  for (std::size_t n = 0; n + 1 < pages.size(); ++n) drawPage(pages[n]);
  pending_ = std::move(pages.back());
}

bool ReportPagePainter::finish() {
  if (!begun()) return false;
  for (const auto& page : calculators::paginateReport(pending_)) drawPage(page);
  pending_.clear();
  return painter_->end();
}

void ReportPagePainter::drawPage(const std::string& pageText) {
  if (!begun()) return;
  // pagesDrawn_ carries across add and finish calls, so page headings keep counting from the first
  // page drawn.
  if (pagesDrawn_ > 0) device_.newPage();
  ++pagesDrawn_;
  const std::string page = calculators::pageWithHeading(pagesDrawn_, pageText);
  painter_->drawText(textRectangle(device_), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromUtf8(page));
}

void printReportText(QWidget* parent, UserPrompts& prompts, const std::string& reportText) {
  printReportWith(parent, prompts, [&reportText](QPagedPaintDevice& device) { return drawReportPages(device, reportText); });
}

void printReportWith(QWidget* parent, UserPrompts& prompts, const std::function<bool(QPagedPaintDevice&)>& draw) {
  QPrinter printer(QPrinter::HighResolution);
  // A cancelled printer setup ends without any message.
  if (!prompts.setUpPrinter(parent, printer)) return;
  if (!hasPrintTarget(printer)) {
    prompts.showMessage(parent, QString::fromUtf8(calculators::messages::kNoPrinter.data(),
                                                  static_cast<qsizetype>(calculators::messages::kNoPrinter.size())));
    return;
  }
  // Any drawing failure gives one generic message; a missing print target was handled before
  // drawing started.
  if (!draw(printer)) {
    prompts.showMessage(parent, QStringLiteral("The report could not be printed."));
  }
}

}  // namespace zentivo::ui::financial
