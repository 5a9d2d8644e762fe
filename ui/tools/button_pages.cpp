#include "ui/tools/button_pages.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "tools/unit_tables.h"
#include "ui/tools/measure_dialogs.h"
#include "ui/tools/number_tool_hook.h"
#include "ui/tools/unit_conversion_dialog.h"

namespace zentivo::ui::tools {
namespace {

template <typename Dialog>
std::function<int(QWidget*)> opens(financial::UserPrompts& prompts) {
  return [&prompts](QWidget* page) {
    Dialog dialog(prompts, page);
    return dialog.exec();
  };
}

std::function<int(QWidget*)> opensTable(financial::UserPrompts& prompts, std::string_view tableId) {
  const auto* table = zentivo::tools::findUnitTable(tableId);
  return [&prompts, table](QWidget* page) {
    CUnitConversionDialog dialog(*table, prompts, page);
    return dialog.exec();
  };
}

PageButton hookButton(financial::CalculatorSession& session, financial::UserPrompts& prompts, std::string text,
                      std::string id) {
  return {std::move(text), id,
          [&session, &prompts, id](QWidget* page) { return openPageTool(page, session, prompts, id); }};
}

std::vector<PageButton> statisticButtons(financial::CalculatorSession& session, financial::UserPrompts& prompts) {
  std::vector<PageButton> buttons{
      hookButton(session, prompts, "Calculate Averages, Standard Deviations", "averages"),
      hookButton(session, prompts, "Calculate Correlation Coefficient", "correlation"),
      hookButton(session, prompts, "Chi- Squared Statistical Analysis", "chi-squared"),
  };
  for (int k = 0; k < 8; ++k) buttons.push_back({"Reserved for future use", "", nullptr});
  return buttons;
}

std::vector<PageButton> unitConversionButtons(financial::UserPrompts& prompts) {
  std::vector<PageButton> buttons{
      {"Convert Temperatures (F <--> C)", "temperature", opens<CTemperatureDialog>(prompts)},
      {"Calculate Wind Chill and Heat Index Temperatures", "wind-chill", opens<CWindChillDialog>(prompts)},
  };
  for (const auto& table : zentivo::tools::unitTables()) {
    buttons.push_back({table.buttonText, table.id, opensTable(prompts, table.id)});
  }
  return buttons;
}

}  // namespace

CButtonPage::CButtonPage(const std::vector<PageButton>& buttons, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  for (const auto& pageButton : buttons) {
    // "&&" shows one "&" on a button.
    auto* button = new QPushButton(QString::fromStdString(pageButton.text), this);
    button->setObjectName(QString::fromStdString(pageButton.id));
    button->setAutoDefault(false);
    button->setEnabled(static_cast<bool>(pageButton.open));
    // A disabled button keeps its row, under the others.
    layout->addWidget(button);
    if (!pageButton.open) continue;
    connect(button, &QPushButton::clicked, this, [this, open = pageButton.open] {
      emit dialogOpening(open);
      if (open(this) == QDialog::Accepted) emit calculatorAccepted();
    });
  }
  layout->addStretch(1);
}

CProPageStatistic::CProPageStatistic(financial::CalculatorSession& session, financial::UserPrompts& prompts,
                                     QWidget* parent)
    : CButtonPage(statisticButtons(session, prompts), parent) {}

CPropageUnitConversion::CPropageUnitConversion(financial::UserPrompts& prompts, QWidget* parent)
    : CButtonPage(unitConversionButtons(prompts), parent) {}

CProPageGeometric::CProPageGeometric(financial::UserPrompts& prompts, QWidget* parent)
    : CButtonPage({{"Area && Volume of Common Shapes", "shapes", opens<CShapesDialog>(prompts)}}, parent) {}

CProPageMathematical::CProPageMathematical(financial::CalculatorSession& session, financial::UserPrompts& prompts,
                                           QWidget* parent)
    : CButtonPage({hookButton(session, prompts, "Calculate or Verify Prime Numbers...", "primes"),
                   hookButton(session, prompts, "Generate Random Numbers...", "random-numbers"),
                   hookButton(session, prompts, "Generate Fibonacci Series...", "fibonacci"),
                   hookButton(session, prompts, "Arithmetic Series...", "arithmetic-series")},
                  parent) {}

}  // namespace zentivo::ui::tools
