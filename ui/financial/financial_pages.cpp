/*
 * Builds the pages of the calculator sheet. The first page makes one push button per catalogue
 * page button, and each opens the first calculator listed for that button. The second page shows
 * the categories beside the calculators of the chosen category. It stores the chosen category in
 * the shared session, so the sheet reopens on the same one. Both pages start a calculator through
 * runCalculator and emit calculatorAccepted only when its dialog ended with Accepted. The
 * later-version page only shows a wrapped label naming the page.
 */
#include "ui/financial/financial_pages.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogue/calculator_catalogue.h"
#include "ui/financial/calculator_launch.h"
#include "ui/financial/calculator_session.h"

namespace zentivo::ui::financial {

CFinaicalPP::CFinaicalPP(CalculatorSession& session, UserPrompts& prompts, QWidget* parent)
    : QWidget(parent), session_(session), prompts_(prompts) {
  auto* layout = new QVBoxLayout(this);
  for (const auto& pageButton : catalogue::pageButtons(catalogue::Page::FinancialOne)) {
    // Only the first entry of each page button is used, so every page button needs at least one
    // entry.
    const auto& entry = pageButton.entries.front();
    auto* pushButton = new QPushButton(QString::fromStdString(pageButton.text), this);
    pushButton->setObjectName(QString::fromStdString(entry.id));
    // The entry is captured by value, so each button keeps its own copy after the loop's
    // references are gone.
    connect(pushButton, &QPushButton::clicked, this, [this, entry] {
      if (runCalculator(this, session_, prompts_, entry) == QDialog::Accepted) emit calculatorAccepted();
    });
    layout->addWidget(pushButton);
  }
  layout->addStretch(1);
}

CFinancialPP2::CFinancialPP2(CalculatorSession& session, UserPrompts& prompts, QWidget* parent)
    : QWidget(parent), session_(session), prompts_(prompts) {
  auto* layout = new QHBoxLayout(this);
  categories_ = new QListWidget(this);
  entries_ = new QListWidget(this);
  categories_->setObjectName(QStringLiteral("category-list"));
  entries_->setObjectName(QStringLiteral("entry-list"));
  categories_->setAccessibleName(QStringLiteral("Categories"));
  entries_->setAccessibleName(QStringLiteral("Calculators"));
  for (const auto& category : catalogue::financialTwoCategories()) {
    categories_->addItem(QString::fromStdString(category.title));
  }
  layout->addWidget(categories_, 2);
  layout->addWidget(entries_, 3);
  // selectCategory blocks the list's signals while it sets the row itself, so this connection does
  // not call back into it.
  connect(categories_, &QListWidget::currentRowChanged, this, &CFinancialPP2::selectCategory);
  // Assistive tools select an item without making it current.
  connect(categories_, &QListWidget::itemSelectionChanged, this, [this] {
    const auto selected = categories_->selectedItems();
    // The first selected row is used; an empty selection changes nothing.
    if (!selected.isEmpty()) selectCategory(categories_->row(selected.front()));
  });
  connect(entries_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { openEntry(entries_->row(item)); });
  // Enter and Space open the entry too, rather than closing the sheet.
  entries_->installEventFilter(this);
  // A stored category that no longer exists falls back to the first one inside selectCategory.
  selectCategory(session_.financialTwoCategory);
}

// Return, Enter and Space on the entry list are consumed even when no row can be opened, so they
// never reach the sheet; other events go on to QWidget's filter.
bool CFinancialPP2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == entries_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
      const auto selected = entries_->selectedItems();
      // A selected item wins over the current row, which covers items selected by assistive tools;
      // with neither, row is -1 and nothing opens.
      const int row = selected.isEmpty() ? entries_->currentRow() : entries_->row(selected.front());
      if (row >= 0) openEntry(row);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// An out-of-range index becomes 0: with three categories, 7 or -1 both show the first. The result
// is stored in the session before the entry list is rebuilt for it.
void CFinancialPP2::selectCategory(int category) {
  const auto categories = catalogue::financialTwoCategories();
  if (category < 0 || category >= static_cast<int>(categories.size())) category = 0;
  session_.financialTwoCategory = category;
  {
    const QSignalBlocker blocker(categories_);
    categories_->setCurrentRow(category);
  }
  entries_->clear();
  for (const auto& entry : categories[static_cast<std::size_t>(category)].entries) {
    entries_->addItem(QString::fromStdString(entry.placement.text));
  }
}

void CFinancialPP2::openEntry(int entry) {
  const auto categories = catalogue::financialTwoCategories();
  // at() needs the session's category to be in range, which selectCategory ensures whenever it
  // stores one.
  const auto& entries = categories.at(static_cast<std::size_t>(session_.financialTwoCategory)).entries;
  // A row the current category does not have opens nothing.
  if (entry < 0 || entry >= static_cast<int>(entries.size())) return;
  if (runCalculator(this, session_, prompts_, entries[static_cast<std::size_t>(entry)]) == QDialog::Accepted) {
    emit calculatorAccepted();
  }
}

CLaterVersionPage::CLaterVersionPage(std::string_view pageCaption, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  // Spaces around the caption are trimmed so they do not show inside the quotes.
  const QString caption = QString::fromUtf8(pageCaption.data(), static_cast<qsizetype>(pageCaption.size())).trimmed();
  auto* label = new QLabel(QStringLiteral("The calculators of the page \"%1\" come in a later version of Zentivo.")
                               .arg(caption),
                           this);
  label->setWordWrap(true);
  layout->addWidget(label);
  layout->addStretch(1);
}

}  // namespace zentivo::ui::financial
