#include "ui/financial/calculator_function_sheet.h"

#include <QDialogButtonBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/financial/financial_pages.h"

namespace zentivo::ui::financial {
namespace {

// The pages after the two financial ones, in sheet order.
constexpr const char* kLaterPages[] = {"Statistical ...",  "Unit Conversions...", "Geometric ...",
                                       "Mathematical ...", "Currency...",         "Time..."};

}  // namespace

CCalculatorFunctionSheet::CCalculatorFunctionSheet(CalculatorSession& session, UserPrompts& prompts, QWidget* parent)
    : CCalculatorFunctionSheet(
          session, prompts,
          [](QTabWidget* pages) {
            for (const char* caption : kLaterPages) {
              pages->addTab(new CLaterVersionPage(caption, pages), QString::fromLatin1(caption));
            }
          },
          parent) {}

CCalculatorFunctionSheet::CCalculatorFunctionSheet(CalculatorSession& session, UserPrompts& prompts,
                                                   const LaterPages& laterPages, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Calculator Function"));
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  auto* financialOne = new CFinaicalPP(session, prompts, pages_);
  auto* financialTwo = new CFinancialPP2(session, prompts, pages_);
  financialOne->setObjectName(QStringLiteral("financial-1"));
  financialTwo->setObjectName(QStringLiteral("financial-2"));
  // A calculator ending with OK closes the sheet as a cancel would.
  connect(financialOne, &CFinaicalPP::calculatorAccepted, this, &QDialog::reject);
  connect(financialTwo, &CFinancialPP2::calculatorAccepted, this, &QDialog::reject);
  pages_->addTab(financialOne, QStringLiteral("Financial 1..."));
  pages_->addTab(financialTwo, QStringLiteral("Financial 2..."));
  laterPages(pages_);
  layout->addWidget(pages_);
  // Every page's tab stays in sight.
  pages_->setMinimumWidth(pages_->tabBar()->sizeHint().width() + 8);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

}  // namespace zentivo::ui::financial
