/*
 * Passes a page button id to the statistics and number tool dialogs when it is one of the seven
 * known ids. For any other id it shows the not-implemented message and returns Rejected, as a
 * cancelled dialog would.
 */
#include "ui/tools/number_tool_hook.h"

#include <QDialog>
#include <QString>
#include <algorithm>
#include <array>

#include "calculators/messages.h"
#include "ui/financial/user_prompts.h"
#include "ui/tools/statistics_numbers/tool_dialogs.h"

namespace zentivo::ui::tools {

namespace {

// An id reaches openStatisticsOrNumberTool only if it appears here exactly as the page sends it.
constexpr std::array<std::string_view, 7> kToolIds = {
    "averages", "correlation", "chi-squared", "primes", "random-numbers", "fibonacci", "arithmetic-series",
};

}  // namespace

int openPageTool(QWidget* parent, financial::CalculatorSession& session, financial::UserPrompts& prompts,
                 std::string_view buttonId) {
  if (std::find(kToolIds.begin(), kToolIds.end(), buttonId) != kToolIds.end())
    return openStatisticsOrNumberTool(parent, session, prompts, buttonId);
  const auto message = calculators::messages::kNotImplemented;
  prompts.showMessage(parent, QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
  return QDialog::Rejected;
}

}  // namespace zentivo::ui::tools
