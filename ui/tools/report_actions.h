#pragma once
// The bottom of every conversion dialog: "Print", "Save as File" with its format
// choice, and "Exit/Done"; Print and Save go through the calculator frame's services.
#include <functional>
#include <string>
#include <string_view>

class QDialog;
class QWidget;

namespace zentivo::ui::financial {
class UserPrompts;
}

namespace zentivo::ui::tools {

// The dialog's report with the given line ends ("\n" to print, "\r\n" for files).
using ReportTextSource = std::function<std::string(std::string_view lineEnd)>;

QWidget* buildReportActions(QDialog* dialog, financial::UserPrompts& prompts, ReportTextSource report);

}  // namespace zentivo::ui::tools
