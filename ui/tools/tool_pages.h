#pragma once
// The six pages of the "Calculator Function" sheet after the two financial ones.
class QTabWidget;

namespace zentivo::ui::financial {
class UserPrompts;
}

namespace zentivo::ui::tools {

class ToolPagesHost;

// "Statistical ...", "Unit Conversions...", "Geometric ...", "Mathematical ...",
// "Currency..." and "Time...", in this order.
void addToolPages(QTabWidget* pages, ToolPagesHost& host, financial::UserPrompts& prompts);

}  // namespace zentivo::ui::tools
