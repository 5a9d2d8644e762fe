#pragma once
// The file-format radio group of every calculator window, all four enabled.
#include "calculators/report_files.h"

namespace zentivo::ui::financial {

struct FormatButton {
  const char* caption;
  const char* objectName;
  calculators::ReportFormat format;
};

inline constexpr FormatButton kFormatButtons[] = {
    {"Text .txt", "format-txt", calculators::ReportFormat::Text},
    {"Excel .xls", "format-xls", calculators::ReportFormat::Excel},
    {"PDF .pdf", "format-pdf", calculators::ReportFormat::Pdf},
    {"Web .html", "format-html", calculators::ReportFormat::Html},
};

}  // namespace zentivo::ui::financial
