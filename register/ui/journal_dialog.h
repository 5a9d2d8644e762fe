#pragma once
// "Electronic Journal": the receipts kept by business day. Lists a day's receipts, finds
// receipts by number, clerk or amount, shows one as it was printed, reprints it on the
// tape marked "COPY", and clears the closed days (after a confirmation and the manager
// password).
#include <QDialog>
#include <functional>
#include <vector>

#include "register/journal.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace tolvarin::ui {

class CJournalDlg : public QDialog {
  Q_OBJECT
 public:
  // reprint prints a receipt's text (lines ending in "\n") on the tape; askPassword asks
  // for the manager password before the journal is cleared.
  CJournalDlg(Journal& journal, std::function<void(const std::string&)> reprint,
              std::function<bool()> askPassword, QWidget* parent = nullptr);

  QListWidget* dayList() const { return days_; }
  QTableWidget* receiptList() const { return receipts_; }
  QPlainTextEdit* receiptView() const { return view_; }
  QLineEdit* findField() const { return findText_; }
  QComboBox* findKind() const { return findKind_; }

  void showDay(int row);
  // Finds by the kind chosen (receipt number, clerk, amount) and the text typed.
  void find();
  void showReceipt(int row);
  void reprint();
  // The confirmation comes first unless confirmed is given.
  void clearClosedDays(bool confirmed = false);
  void refresh();

 private:
  void listEntries(const JournalQuery& query);
  void report(const SqliteError& error);

  Journal& journal_;
  std::function<void(const std::string&)> reprint_;
  std::function<bool()> askPassword_;
  std::vector<JournalDay> dayRows_;
  std::vector<JournalEntry> entries_;
  QListWidget* days_;
  QComboBox* findKind_;
  QLineEdit* findText_;
  QTableWidget* receipts_;
  QPlainTextEdit* view_;
  QPushButton* reprintButton_;
};

}  // namespace tolvarin::ui
