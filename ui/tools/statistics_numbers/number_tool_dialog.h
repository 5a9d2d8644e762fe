#pragma once
// The one dialog that shows each number tool: its explanation, the inputs and
// button of every task, the answers, the generated list (rows of cells through
// a model), Print, Save as File and Close. A list is generated off the window
// thread, with a progress bar and Cancel.
#include <QDialog>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculators/calculator.h"
#include "tools/numbers/number_lists.h"
#include "tools/numbers/runtime_random.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QThread;
class QTimer;

namespace zentivo::ui::financial {
class UserPrompts;
}

namespace zentivo::ui::tools {

class NumberListModel;

// Work of a list task, run off the window thread.
using ListWork = std::function<zentivo::tools::ListOutcome(const calculators::CalculationInputs&,
                                                           const zentivo::tools::ProgressReport&)>;
// Work of an answer task with the dialog's generator (the random numbers).
using RandomAnswer = std::string (*)(zentivo::tools::RuntimeRandom&);

struct NumberTask {
  calculators::CalculatorDescription calculator;  // fields, button caption, answer label, compute
  ListWork listWork;                // set for list tasks
  RandomAnswer randomAnswer = nullptr;
  std::string statusWhileWorking;   // the status field's text while the list is made
};

struct NumberToolLayout {
  std::string caption;
  std::string explanation;
  std::vector<NumberTask> tasks;
  bool hasList = true;
  int columns = 10;         // cells per row
  std::string header;       // each column's heading
  int reportCellWidth = 10; // "%10s" cells in the report
  bool mersenneBox = true;  // the always-disabled check box
};

class CNumberToolDialog : public QDialog {
  Q_OBJECT

 public:
  CNumberToolDialog(NumberToolLayout layout, financial::UserPrompts& prompts, QWidget* parent = nullptr);
  ~CNumberToolDialog() override;

  // The task buttons; a list task returns once its work has started.
  void runTask(std::size_t task);
  void cancelWork();
  bool isWorking() const { return worker_ != nullptr; }
  // Waits until the list work ended (tests).
  void waitForWork();

  void print();
  void save();

  const NumberListModel* listModel() const { return model_; }
  QString answerText(std::size_t task) const;
  QString statusText() const;
  // Report text of the list: rows of cells, each row followed by the line end.
  std::string listReport(std::string_view lineEnd) const;
  // The same text handed to `sink` piece by piece; false when the sink refused a piece.
  bool writeListReport(std::string_view lineEnd, const zentivo::tools::TextSink& sink) const;

  void reject() override;

 private:
  QWidget* buildTask(std::size_t task);
  std::vector<std::string> fieldTexts(std::size_t task) const;
  void startList(std::size_t task);
  void finishList();
  void fitColumns();
  void setTaskButtonsEnabled(bool enabled);

  NumberToolLayout layout_;
  financial::UserPrompts& prompts_;
  zentivo::tools::RuntimeRandom random_;
  std::vector<std::vector<QLineEdit*>> fields_;
  std::vector<QPlainTextEdit*> answers_;
  std::vector<QPushButton*> taskButtons_;
  QLabel* status_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QTableView* view_ = nullptr;
  NumberListModel* model_ = nullptr;
  QTimer* progressTimer_ = nullptr;

  std::unique_ptr<QThread> worker_;
  std::atomic<bool> cancelRequested_{false};
  std::atomic<int> permille_{0};
  std::optional<zentivo::tools::ListOutcome> workResult_;
};

}  // namespace zentivo::ui::tools
