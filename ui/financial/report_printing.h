#pragma once
// PrintReportText: a report in pages of 50 lines, each headed "Page n", drawn on a
// printer or into a PDF file the same way.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace zentivo::ui::financial {

class UserPrompts;

// Draws every page of the report on the device; false when painting could not start.
bool drawReportPages(QPagedPaintDevice& device, const std::string& reportText);

// Draws a report handed over in pieces, each page as soon as it is full, so a
// long report is never held whole.
class ReportPagePainter {
 public:
  explicit ReportPagePainter(QPagedPaintDevice& device);
  ~ReportPagePainter();

  bool begun() const;
  void add(std::string_view text);
  // Draws the last page; false when painting failed.
  bool finish();

 private:
  void drawPage(const std::string& pageText);

  QPagedPaintDevice& device_;
  std::unique_ptr<QPainter> painter_;
  std::string pending_;
  int pagesDrawn_ = 0;
};

// Print with the pages drawn by `draw` (with a ReportPagePainter on the device).
void printReportWith(QWidget* parent, UserPrompts& prompts, const std::function<bool(QPagedPaintDevice&)>& draw);

// The printed pages as the bytes of a PDF file; nothing when they cannot be drawn.
// Works without a window: when the program has no application object yet, an
// offscreen one is made for the call.
std::optional<std::string> reportPdfBytes(const std::string& reportText);

// The same pages written to a file, replaced only once complete (the old file stays
// when the disk is full or a size limit is reached).
bool writeReportPdf(const std::filesystem::path& path, const std::string& reportText);

// Print: the print dialog (which also offers a PDF file), then the pages. With no
// printer and no file chosen, the no-printer message.
void printReportText(QWidget* parent, UserPrompts& prompts, const std::string& reportText);

}  // namespace zentivo::ui::financial
