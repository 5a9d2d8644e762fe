/*
 * Shows the electronic journal in three columns: the days, a receipt table filtered by day or by a
 * search, and the chosen receipt's text, right-aligned on the tape's background. Choosing a day or
 * running a search refills the table through listEntries, which then selects and shows the newest
 * row. showReceipt and reprint each fetch the full entry again by its number. A SqliteError from
 * any journal call is reported in a message and leaves the dialog usable. Clearing closed days
 * asks for confirmation and a password, then reloads everything.
 */
#include "register/ui/journal_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "register/journal_export.h"
#include "register/money.h"
#include "register/ui/message.h"
#include "register/ui/register_look.h"

namespace tolvarin::ui {
namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

// Training receipts get a day of their own. Other days show their date range (a single date when
// the day starts and ends on the same date) and "(open)" on the current day.
QString dayText(const JournalDay& day, std::int64_t current) {
  if (day.day == kTrainingDay) return QStringLiteral("Training (%1 receipts)").arg(day.receipts);
  const QString dates = day.firstDate == day.lastDate ? text(day.firstDate)
                                                      : text(day.firstDate) + QStringLiteral(" to ") + text(day.lastDate);
  return QStringLiteral("Day %1%2: %3 (%4 receipts)")
      .arg(day.day)
      .arg(day.day == current ? QStringLiteral(" (open)") : QString())
      .arg(dates)
      .arg(day.receipts);
}

// "1.06" in the smallest unit of the decimals setting; nothing for anything but a number.
std::optional<std::int64_t> typedAmount(const QString& typed, std::int32_t decimals) {
  bool ok = false;
  const double value = typed.trimmed().toDouble(&ok);
  // Text that does not parse, is not finite or is larger than 1e12 in size gives nothing, which
  // keeps the scaled value far inside 64 bits.
  if (!ok || !std::isfinite(value) || std::fabs(value) > 1e12) return std::nullopt;
  // Decimals are clamped to 0..3 and the result is rounded to the nearest unit: 1.06 with 2
  // decimals gives 106, and with 3 it gives 1060.
  return std::llround(value * std::pow(10.0, std::clamp(decimals, 0, 3)));
}

}  // namespace

// reprint receives the text to print. askPassword must return true before closed days are removed.
CJournalDlg::CJournalDlg(Journal& journal, std::function<void(const std::string&)> reprint,
                         std::function<bool()> askPassword, QWidget* parent)
    : QDialog(parent),
      journal_(journal),
      reprint_(std::move(reprint)),
      askPassword_(std::move(askPassword)),
      days_(new QListWidget(this)),
      findKind_(new QComboBox(this)),
      findText_(new QLineEdit(this)),
      receipts_(new QTableWidget(0, 7, this)),
      view_(new QPlainTextEdit(this)),
      reprintButton_(new QPushButton(QStringLiteral("&Reprint (COPY)"), this)) {
  setObjectName(QStringLiteral("CJournalDlg"));
  setWindowTitle(QStringLiteral("Electronic Journal"));

  days_->setObjectName(QStringLiteral("dayList"));
  days_->setMinimumWidth(280);
  // Changing the day row lists that day's receipts.
  connect(days_, &QListWidget::currentRowChanged, this, &CJournalDlg::showDay);

  findKind_->setObjectName(QStringLiteral("findKind"));
  findKind_->addItems({QStringLiteral("Receipt number"), QStringLiteral("Clerk"), QStringLiteral("Amount")});
  findText_->setObjectName(QStringLiteral("findField"));
  findText_->setPlaceholderText(QStringLiteral("number, clerk or amount"));
  auto* findButton = new QPushButton(QStringLiteral("&Find"), this);
  connect(findButton, &QPushButton::clicked, this, &CJournalDlg::find);
  // Enter in the search field searches just as the Find button does.
  connect(findText_, &QLineEdit::returnPressed, this, &CJournalDlg::find);

  receipts_->setObjectName(QStringLiteral("receiptList"));
  receipts_->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("Date"), QStringLiteral("Time"),
                                        QStringLiteral("Clerk"), QStringLiteral("Mode"), QStringLiteral("Receipt"),
                                        QStringLiteral("Total")});
  receipts_->verticalHeader()->hide();
  receipts_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  receipts_->setSelectionBehavior(QAbstractItemView::SelectRows);
  receipts_->setSelectionMode(QAbstractItemView::SingleSelection);
  receipts_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  receipts_->horizontalHeader()->setStretchLastSection(true);
  receipts_->setMinimumWidth(470);
  // Moving the current cell shows that row's receipt; the lambda keeps only the row argument.
  connect(receipts_, &QTableWidget::currentCellChanged, this, [this](int row) { showReceipt(row); });

  view_->setObjectName(QStringLiteral("receiptView"));
  view_->setReadOnly(true);
  view_->setFont(registerFont(16, 600));
  view_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: black; }").arg(kTapeBackground.name()));
  view_->setMinimumWidth(260);
  // Right-aligned, as the tape prints it.
  QTextOption rightAligned = view_->document()->defaultTextOption();
  rightAligned.setAlignment(Qt::AlignRight);
  view_->document()->setDefaultTextOption(rightAligned);

  reprintButton_->setObjectName(QStringLiteral("reprintButton"));
  // Reprint stays off until a receipt's text is shown.
  reprintButton_->setEnabled(false);
  connect(reprintButton_, &QPushButton::clicked, this, &CJournalDlg::reprint);
  auto* clear = new QPushButton(QStringLiteral("C&lear closed days..."), this);
  clear->setObjectName(QStringLiteral("clearButton"));
  connect(clear, &QPushButton::clicked, this, [this] { clearClosedDays(); });

  auto* findRow = new QHBoxLayout;
  findRow->addWidget(new QLabel(QStringLiteral("Find by:"), this));
  findRow->addWidget(findKind_);
  findRow->addWidget(findText_, 1);
  findRow->addWidget(findButton);

  auto* middle = new QVBoxLayout;
  middle->addLayout(findRow);
  middle->addWidget(receipts_, 1);

  auto* columns = new QHBoxLayout;
  columns->addWidget(days_);
  columns->addLayout(middle, 1);
  columns->addWidget(view_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->addButton(reprintButton_, QDialogButtonBox::ActionRole);
  buttons->addButton(clear, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(buttons);
  resize(1160, 560);
  // Fills the day list at once, which in turn lists the receipts of the newest day.
  refresh();
}

void CJournalDlg::refresh() {
  try {
    // dayRows_ keeps the days in list order, so showDay can index it directly with a list row.
    dayRows_ = journal_.days();
    const std::int64_t current = journal_.currentDay();
    days_->clear();
    for (const JournalDay& day : dayRows_) days_->addItem(dayText(day, current));
    // The open day first in view: it is the one asked for most.
    if (!dayRows_.empty()) days_->setCurrentRow(static_cast<int>(dayRows_.size()) - 1);
    else listEntries(JournalQuery{});
  } catch (const SqliteError& error) {
    report(error);
  }
}

void CJournalDlg::report(const SqliteError& error) {
  showRegisterMessage(this, QStringLiteral("The journal cannot be read: ") + QString::fromUtf8(error.what()));
}

void CJournalDlg::showDay(int row) {
  // Ignores a row of -1, which the list sends when it is cleared or loses its current row.
  if (row < 0 || row >= static_cast<int>(dayRows_.size())) return;
  JournalQuery query;
  query.day = dayRows_[static_cast<std::size_t>(row)].day;
  listEntries(query);
}

void CJournalDlg::find() {
  const QString typed = findText_->text().trimmed();
  JournalQuery query;
  bool ok = false;
  // The combo's order picks the field: 0 is the receipt number, 1 is the clerk, and anything else
  // is the amount.
  switch (findKind_->currentIndex()) {
    case 0: query.number = typed.toLongLong(&ok); break;
    case 1: query.clerk = typed.toInt(&ok); break;
    default: {
      // Amounts are typed as they print; each receipt keeps its own decimals, so the
      // latest receipt's setting reads the number.
      std::int32_t decimals = 2;
      // Falls back to 2 decimals when no receipts are listed.
      if (!entries_.empty()) decimals = entries_.back().decimals;
      const auto amount = typedAmount(typed, decimals);
      ok = amount.has_value();
      query.total = amount;
    }
  }
  // Text that does not parse as the chosen kind shows a message and leaves the list as it was.
  if (!ok) {
    showRegisterMessage(this, QStringLiteral("Type a number to find."));
    return;
  }
  // No day stays marked as chosen while search results are listed.
  days_->clearSelection();
  listEntries(query);
}

void CJournalDlg::listEntries(const JournalQuery& query) {
  try {
    // On a read error the table is emptied rather than left showing the rows of the previous
    // query.
    entries_ = journal_.list(query);
  } catch (const SqliteError& error) {
    entries_.clear();
    report(error);
  }
  receipts_->setRowCount(static_cast<int>(entries_.size()));
  for (int row = 0; row < static_cast<int>(entries_.size()); ++row) {
    const JournalEntry& entry = entries_[static_cast<std::size_t>(row)];
    // Seven cells match the seven columns. The total is filled only for sales, in that receipt's
    // own decimals.
    const QStringList cells{QString::number(entry.number),
                            text(entry.date),
                            text(entry.time),
                            QString::number(entry.clerk),
                            text(entryModeText(entry)),
                            text(formatTwoDigits(entry.printedNumber)),
                            entry.kind == ReceiptKind::Sale ? text(formatAmount(entry.total, entry.decimals)) : QString()};
    for (int column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      // The number, receipt and total columns align right.
      if (column == 0 || column >= 5) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      receipts_->setItem(row, column, item);
    }
  }
  // The view is cleared and Reprint turned off before a row is picked, so an empty result leaves
  // nothing shown or reprintable.
  view_->clear();
  reprintButton_->setEnabled(false);
  if (entries_.empty()) return;
  // The newest shown, also when it is the row that was current already.
  const int newest = static_cast<int>(entries_.size()) - 1;
  receipts_->setCurrentCell(newest, 0);
  showReceipt(newest);
}

void CJournalDlg::showReceipt(int row) {
  if (row < 0 || row >= static_cast<int>(entries_.size())) return;
  try {
    // Fetches the full entry by its number. When none is found, the view and Reprint stay as they
    // were.
    const auto entry = journal_.entry(entries_[static_cast<std::size_t>(row)].number);
    if (!entry) return;
    view_->setPlainText(text(journalReceiptText(*entry, false)));
    reprintButton_->setEnabled(true);
  } catch (const SqliteError& error) {
    report(error);
  }
}

void CJournalDlg::reprint() {
  // Reprints the row that is current in the table by fetching its entry again, rather than taking
  // the text in the view.
  const int row = receipts_->currentRow();
  if (row < 0 || row >= static_cast<int>(entries_.size())) return;
  try {
    if (const auto entry = journal_.entry(entries_[static_cast<std::size_t>(row)].number)) {
      // The reprinted text is built with true as the second argument, followed by kCopyMark and a
      // newline, and handed to the reprint callback.
      reprint_(journalReceiptText(*entry, true) + kCopyMark + "\n");
    }
  } catch (const SqliteError& error) {
    report(error);
  }
}

void CJournalDlg::clearClosedDays(bool confirmed) {
  // With confirmed set, neither the question nor the password is asked.
  if (!confirmed) {
    const auto answer = QMessageBox::question(
        this, windowTitle(),
        QStringLiteral("Remove every closed day (before the last Z report) and the training receipts from the "
                       "journal? The open day stays."));
    // Any answer but Yes, or a failed password, leaves the journal untouched.
    if (answer != QMessageBox::Yes) return;
    if (!askPassword_()) return;
  }
  try {
    journal_.clearClosedDays();
  } catch (const SqliteError& error) {
    report(error);
  }
  // Refreshes even after an error, so the lists show what the journal now holds.
  refresh();
}

}  // namespace tolvarin::ui
