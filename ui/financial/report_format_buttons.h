#pragma once
// The file-format radio group of every calculator window, all four enabled.
#include "financial/report_files.h"

namespace zentivo::ui::financial {

struct FormatButton {
  const char* caption;
  const char* objectName;
  zentivo::financial::ReportFormat format;
};

inline constexpr FormatButton kFormatButtons[] = {
    {"Text .txt", "format-txt", zentivo::financial::ReportFormat::Text},
    {"Excel .xls", "format-xls", zentivo::financial::ReportFormat::Excel},
    {"PDF .pdf", "format-pdf", zentivo::financial::ReportFormat::Pdf},
    {"Web .html", "format-html", zentivo::financial::ReportFormat::Html},
};

}  // namespace zentivo::ui::financial
