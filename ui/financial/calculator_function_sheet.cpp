#include "ui/financial/calculator_function_sheet.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>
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
  // Every page's tab stays in sight, as far as the screen allows; past it the tab bar
  // scrolls, and a page taller or wider than the screen scrolls in its own area.
  const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  constexpr int kFrameAndMargins = 48;
  pages_->setMinimumWidth(std::min(pages_->tabBar()->sizeHint().width() + 8, area.width() - kFrameAndMargins));
  pages_->tabBar()->setUsesScrollButtons(true);
  for (int index = 0; index < pages_->count(); ++index) {
    QWidget* page = pages_->widget(index);
    const QString caption = pages_->tabText(index);
    pages_->removeTab(index);
    auto* scroller = new QScrollArea(pages_);
    scroller->setObjectName(page->objectName() + QStringLiteral("-scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(page);
    pages_->insertTab(index, scroller, caption);
  }
  pages_->setCurrentIndex(0);
  // The sheet asks for no more than the screen holds.
  setMaximumSize(area.size() - QSize(16, 40));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

}  // namespace zentivo::ui::financial
