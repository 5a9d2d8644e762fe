#pragma once
// The six pages of the "Calculator Function" sheet after the two financial ones.
class QTabWidget;

namespace zentivo::ui::financial {
struct CalculatorSession;
class UserPrompts;
}  // namespace zentivo::ui::financial

namespace zentivo::ui::tools {

class ToolPagesHost;

// "Statistical ...", "Unit Conversions...", "Geometric ...", "Mathematical ...",
// "Currency..." and "Time...", in this order. A page's dialog ending with OK closes
// the sheet that holds the pages.
void addToolPages(QTabWidget* pages, financial::CalculatorSession& session, ToolPagesHost& host,
                  financial::UserPrompts& prompts);

}  // namespace zentivo::ui::tools
