#include "ui/tools/number_tool_hook.h"

#include <QDialog>
#include <QString>

#include "financial/messages.h"
#include "ui/financial/user_prompts.h"

namespace zentivo::ui::tools {

int openPageTool(QWidget* parent, financial::CalculatorSession&, financial::UserPrompts& prompts, std::string_view) {
  const auto message = zentivo::financial::messages::kNotImplemented;
  prompts.showMessage(parent, QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
  return QDialog::Rejected;
}

}  // namespace zentivo::ui::tools
