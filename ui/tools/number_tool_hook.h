#pragma once
// The buttons of the "Statistical ..." and "Mathematical ..." pages open their
// dialogs through this one function.
#include <string_view>

class QWidget;

namespace zentivo::ui::financial {
class UserPrompts;
}

namespace zentivo::ui::tools {

// Button ids: "averages", "correlation", "chi-squared", "primes", "random-numbers",
// "fibonacci", "arithmetic-series".
void openStatisticsOrNumberTool(QWidget* parent, financial::UserPrompts& prompts, std::string_view buttonId);

}  // namespace zentivo::ui::tools
