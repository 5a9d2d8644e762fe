/*
 * Builds a column of push buttons for one catalogue page, one button per page button of the
 * catalogue, then the disabled reserved rows, then a stretch. A click runs the calculator for that
 * button's first entry, using the shared session and prompts, and emits calculatorAccepted when
 * the dialog ends Accepted. The four subclasses fix the page and the reserved-row count; only the
 * statistical page reserves rows (8).
 */
#include "ui/tools/button_pages.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/financial/calculator_launch.h"

namespace zentivo::ui::tools {

CButtonPage::CButtonPage(catalogue::Page page, financial::CalculatorSession& session, financial::UserPrompts& prompts,
                         int reservedRows, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  for (const auto& pageButton : catalogue::pageButtons(page)) {
    // Only the first entry of each page button is used, so entries must not be empty.
    const auto& entry = pageButton.entries.front();
    auto* button = new QPushButton(QString::fromStdString(pageButton.text), this);
    // The entry id becomes the object name, so the button can be found with findChild.
    button->setObjectName(QString::fromStdString(entry.id));
    // With auto-default off, Enter inside an enclosing dialog does not press this button.
    button->setAutoDefault(false);
    layout->addWidget(button);
    // session and prompts are captured by reference and must outlive the page. entry is copied
    // into the lambda.
    connect(button, &QPushButton::clicked, this, [this, &session, &prompts, entry] {
      if (financial::runCalculator(this, session, prompts, entry) == QDialog::Accepted) emit calculatorAccepted();
    });
  }
  // A disabled button keeps its row, under the others.
  for (int row = 0; row < reservedRows; ++row) {
    auto* button = new QPushButton(QStringLiteral("Reserved for future use"), this);
    button->setAutoDefault(false);
    button->setEnabled(false);
    layout->addWidget(button);
  }
  // The stretch keeps the buttons packed at the top.
  layout->addStretch(1);
}

CProPageStatistic::CProPageStatistic(financial::CalculatorSession& session, financial::UserPrompts& prompts,
                                     QWidget* parent)
    : CButtonPage(catalogue::Page::Statistical, session, prompts, 8, parent) {}

CPropageUnitConversion::CPropageUnitConversion(financial::CalculatorSession& session, financial::UserPrompts& prompts,
                                               QWidget* parent)
    : CButtonPage(catalogue::Page::UnitConversions, session, prompts, 0, parent) {}

CProPageGeometric::CProPageGeometric(financial::CalculatorSession& session, financial::UserPrompts& prompts,
                                     QWidget* parent)
    : CButtonPage(catalogue::Page::Geometric, session, prompts, 0, parent) {}

CProPageMathematical::CProPageMathematical(financial::CalculatorSession& session, financial::UserPrompts& prompts,
                                           QWidget* parent)
    : CButtonPage(catalogue::Page::Mathematical, session, prompts, 0, parent) {}

}  // namespace zentivo::ui::tools
