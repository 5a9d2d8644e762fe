/*
 * Builds a dialog from a NumberToolLayout with one group box per task, holding the inputs, a
 * button and an optional answer box. It adds a status line, a progress bar with Cancel, and, when
 * the layout has a list, a table backed by NumberListModel with Print and Save. An answer task
 * runs at once on the window thread, while a list task runs on a QThread. That thread stores its
 * outcome in workResult_ and exchanges progress and cancellation through the atomics permille_ and
 * cancelRequested_. When it ends, its finished signal, queued back to the window thread, calls
 * finishList, which joins the thread, turns the buttons back on and hands the list to the model.
 */
#include "ui/tools/statistics_numbers/number_tool_dialog.h"

#include <algorithm>
#include <filesystem>

#include <QCheckBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPagedPaintDevice>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "calculators/calculator_inputs.h"
#include "calculators/messages.h"
#include "calculators/report_files.h"
#include "calculators/report_text.h"
#include "settings/atomic_file.h"
#include "tools/numbers/number_text.h"
#include "window_kit/qt_text.h"
#include "window_kit/dialog_button.h"
#include "ui/financial/dialog_fit.h"
#include "ui/financial/enter_key.h"
#include "ui/financial/report_printing.h"
#include "ui/financial/report_saving.h"
#include "ui/financial/user_prompts.h"
#include "ui/tools/statistics_numbers/number_list_model.h"

namespace zentivo::ui::tools {
namespace {

// Caption of the check box that the constructor adds and always disables.
constexpr const char* kMersenneCaption = "Generate Mersenne prime numbers (2^n-1 and then check if result is prime)";
// Shown when a list outcome comes back marked stopped, that is, after the progress callback
// answered false because Cancel was pressed.
constexpr std::string_view kStoppedStatus = "Stopped. The list holds the numbers found so far.";

}  // namespace

// random_ is seeded from the current time in whole seconds.
CNumberToolDialog::CNumberToolDialog(NumberToolLayout layout, financial::UserPrompts& prompts, QWidget* parent)
    : QDialog(parent),
      layout_(std::move(layout)),
      prompts_(prompts),
      random_(static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch())) {
  setWindowTitle(QString::fromStdString(layout_.caption));
  auto* column = new QVBoxLayout(this);
  auto* explanation = new QLabel(QString::fromStdString(layout_.explanation), this);
  explanation->setWordWrap(true);
  column->addWidget(explanation);
  if (layout_.mersenneBox) {
    auto* mersenne = new QCheckBox(QString::fromLatin1(kMersenneCaption), this);
    mersenne->setObjectName(QStringLiteral("mersenne"));
    mersenne->setEnabled(false);
    column->addWidget(mersenne);
  }
  // buildTask appends to fields_, answers_ and taskButtons_ in task order, so index t in each of
  // these vectors belongs to task t.
  for (std::size_t t = 0; t < layout_.tasks.size(); ++t) column->addWidget(buildTask(t));

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("status"));
  status_->setWordWrap(true);
  column->addWidget(status_);
  auto* progressRow = new QHBoxLayout;
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("progress"));
  // The range 0 to 1000 matches permille_, which the worker sets to fraction * 1000.
  progress_->setRange(0, 1000);
  cancelButton_ = dialogButton(this, QStringLiteral("Cancel"), QStringLiteral("cancel"));
  connect(cancelButton_, &QPushButton::clicked, this, &CNumberToolDialog::cancelWork);
  progressRow->addWidget(progress_, 1);
  progressRow->addWidget(cancelButton_);
  column->addLayout(progressRow);
  progress_->hide();
  cancelButton_->hide();
  progressTimer_ = new QTimer(this);
  progressTimer_->setInterval(100);
  // Only the timer writes the bar, on the window thread, reading the atomic that the worker sets,
  // so the worker never touches a widget.
  connect(progressTimer_, &QTimer::timeout, this, [this] { progress_->setValue(permille_.load()); });

  auto* actions = new QHBoxLayout;
  // Without a list, model_ and view_ stay null. finishList then skips the table, and
  // writeListReport writes nothing and succeeds.
  if (layout_.hasList) {
    model_ = new NumberListModel(layout_.columns, QString::fromStdString(layout_.header), this);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("number-list"));
    view_->setModel(model_);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each column gets at least 80 px, so 10 columns need 800 px.
    view_->setMinimumSize(layout_.columns * 80, 220);
    column->addWidget(view_, 1);
    auto* printButton = dialogButton(this, QStringLiteral("Print"), QStringLiteral("print"));
    auto* saveButton = dialogButton(this, QStringLiteral("Save as File"), QStringLiteral("save"));
    connect(printButton, &QPushButton::clicked, this, &CNumberToolDialog::print);
    connect(saveButton, &QPushButton::clicked, this, &CNumberToolDialog::save);
    actions->addWidget(printButton);
    actions->addWidget(saveButton);
  }
  actions->addStretch(1);
  auto* closeButton = dialogButton(this, QStringLiteral("&Close"), QStringLiteral("close"));
  connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
  actions->addWidget(closeButton);
  column->addLayout(actions);
  // Return runs the task whose box has the focus (the first task elsewhere).
  financial::routeEnterKey(this, [this](QWidget* focus) {
    // Task 0 is the fallback when the focus is in no task's input box.
    std::size_t task = 0;
    for (std::size_t t = 0; t < fields_.size(); ++t) {
      if (std::find(fields_[t].begin(), fields_[t].end(), focus) != fields_[t].end()) task = t;
    }
    // While a list is being made the buttons are disabled, so Return does nothing.
    if (task < taskButtons_.size() && taskButtons_[task]->isEnabled()) taskButtons_[task]->click();
  });
  financial::fitWidthToTitle(this);
}

// Asks the work to stop, then blocks until the thread ends. The thread writes workResult_ and the
// atomics, so it must finish before these members are destroyed.
CNumberToolDialog::~CNumberToolDialog() {
  cancelRequested_ = true;
  if (worker_) worker_->wait();
}

QWidget* CNumberToolDialog::buildTask(std::size_t task) {
  const auto& calculator = layout_.tasks[task].calculator;
  auto* box = new QGroupBox(this);
  auto* form = new QFormLayout(box);
  form->setRowWrapPolicy(QFormLayout::WrapLongRows);
  std::vector<QLineEdit*> edits;
  // One initial text per field, indexed the same way as calculator.fields.
  const auto initial = calculators::initialFieldTexts(calculator, {});
  for (std::size_t f = 0; f < calculator.fields.size(); ++f) {
    auto* edit = new QLineEdit(QString::fromStdString(initial[f]), box);
    edit->setObjectName(QString::fromStdString(calculator.id + "-" + calculator.fields[f].id));
    form->addRow(QString::fromStdString(calculator.fields[f].label), edit);
    edits.push_back(edit);
  }
  fields_.push_back(edits);
  auto* taskButton =
      dialogButton(box, QString::fromStdString(calculator.calculateCaption), QString::fromStdString(calculator.id));
  connect(taskButton, &QPushButton::clicked, this, [this, task] { runTask(task); });
  form->addRow(taskButton);
  taskButtons_.push_back(taskButton);
  // Tasks without results still push a null entry, which keeps answers_ aligned with the task
  // indexes.
  QPlainTextEdit* answer = nullptr;
  if (!calculator.results.empty()) {
    answer = new QPlainTextEdit(box);
    answer->setObjectName(QString::fromStdString(calculator.id + "-answer"));
    answer->setReadOnly(true);
    answer->setMaximumHeight(answer->fontMetrics().lineSpacing() * 4);
    const auto& label = calculator.results.front().label;
    if (label.empty()) {
      form->addRow(answer);
    } else {
      form->addRow(QString::fromStdString(label), answer);
    }
  }
  answers_.push_back(answer);
  return box;
}

std::vector<std::string> CNumberToolDialog::fieldTexts(std::size_t task) const {
  std::vector<std::string> texts;
  for (const auto* edit : fields_[task]) texts.push_back(edit->text().toStdString());
  return texts;
}

void CNumberToolDialog::runTask(std::size_t task) {
  // Clicks are ignored while a list is being made, and so are out-of-range task numbers.
  if (worker_ || task >= layout_.tasks.size()) return;
  const auto& spec = layout_.tasks[task];
  if (spec.listWork) {
    startList(task);
    return;
  }
  if (spec.randomAnswer != nullptr) {
    answers_[task]->setPlainText(QString::fromStdString(spec.randomAnswer(random_)));
    return;
  }
  // Answer tasks are computed right away. A refusal is shown as a message and the answer box keeps
  // its old text.
  const auto outcome = calculators::calculate(spec.calculator, fieldTexts(task), {});
  if (const auto* refusal = std::get_if<calculators::Refusal>(&outcome)) {
    prompts_.showMessage(this, QString::fromStdString(refusal->message));
    return;
  }
  const auto& shown = std::get<calculators::Calculation>(outcome).shown;
  // Only the first shown result goes into the box. An empty result clears it.
  if (answers_[task] != nullptr) answers_[task]->setPlainText(shown.empty() ? QString() : QString::fromStdString(shown[0]));
}

void CNumberToolDialog::startList(std::size_t task) {
  const auto& spec = layout_.tasks[task];
  // The inputs are read from the line edits here, on the window thread, and copied into the
  // thread's lambda, so the worker never reads a widget.
  const auto inputs = calculators::readInputs(spec.calculator, fieldTexts(task), {});
  // Clears the previous run's cancel flag, progress and outcome. Without this, a leftover Cancel
  // would stop the new work at its first progress report.
  cancelRequested_ = false;
  permille_ = 0;
  workResult_.reset();
  status_->setText(QString::fromStdString(spec.statusWhileWorking));
  progress_->setValue(0);
  progress_->show();
  cancelButton_->show();
  setTaskButtonsEnabled(false);
  const ListWork work = spec.listWork;
  // The work and the inputs are captured by value. this is captured only for workResult_ and the
  // two atomics.
  worker_.reset(QThread::create([this, work, inputs] {
    workResult_ = work(inputs, [this](double fraction) {
      permille_ = static_cast<int>(fraction * 1000);
      return !cancelRequested_.load();
    });
  }));
  // The queued connection makes finishList run on the dialog's thread, after the worker thread has
  // emitted finished.
  connect(worker_.get(), &QThread::finished, this, &CNumberToolDialog::finishList, Qt::QueuedConnection);
  progressTimer_->start();
  worker_->start();
}

void CNumberToolDialog::finishList() {
  // Guards against a second call: waitForWork calls this directly, and the queued finished signal
  // arrives later to find worker_ already reset.
  if (!worker_) return;
  // Waiting before the reset makes sure the thread has fully ended before its QThread is destroyed
  // and before workResult_ is read.
  worker_->wait();
  worker_.reset();
  progressTimer_->stop();
  progress_->hide();
  cancelButton_->hide();
  setTaskButtonsEnabled(true);
  // With no outcome stored, only the buttons and bar are restored.
  if (!workResult_) return;
  auto outcome = std::move(*workResult_);
  workResult_.reset();
  if (const auto* refusal = std::get_if<calculators::Refusal>(&outcome)) {
    status_->clear();
    prompts_.showMessage(this, QString::fromStdString(refusal->message));
    return;
  }
  auto& list = std::get<zentivo::tools::NumberList>(outcome);
  // A capped list reports the cap even when it was also stopped.
  if (list.capped) {
    status_->setText(QString::fromStdString(zentivo::tools::cappedListText(zentivo::tools::kMostListedPrimes)));
  } else {
    status_->setText(list.stopped ? fromView(kStoppedStatus) : QString());
  }
  if (model_ != nullptr) {
    // The list moves into the model, whose reset makes the view ask again for every row.
    model_->setList(std::move(list));
    fitColumns();
    // A new list starts at its first number.
    view_->scrollToTop();
    view_->horizontalScrollBar()->setValue(view_->horizontalScrollBar()->minimum());
  }
}

// Columns as wide as the widest number: the lists grow, so the first and the
// last cells (and, for short lists, all of them) tell the width.
void CNumberToolDialog::fitColumns() {
  const auto& list = model_->list();
  // Columns are at least 6 digits wide, even for short numbers.
  std::size_t widest = 6;
  const std::size_t size = list.size();
  // Visits cells 0 to 100 and then jumps to the last one. For 5000 cells that is indexes 0 to 100
  // and then 4999; a list of 101 cells or fewer is read whole.
  for (std::size_t k = 0; k < size; k = (k < 100 || k + 1 >= size) ? k + 1 : size - 1) {
    widest = std::max(widest, list.cell(k).size());
  }
  // Measures a run of '0' characters as long as the widest text, plus 16 px of padding.
  int width = view_->fontMetrics().horizontalAdvance(QString(static_cast<qsizetype>(widest), QLatin1Char('0'))) + 16;
  // The cells as the style draws them, where its margins are wider.
  for (int column = 0; column < model_->columnCount(); ++column) {
    // Reached through QAbstractItemView, where sizeHintForColumn is public. The call still
    // dispatches to the table's override.
    width = std::max(width, static_cast<QAbstractItemView*>(view_)->sizeHintForColumn(column) + 4);
  }
  view_->horizontalHeader()->setDefaultSectionSize(width);
  for (int column = 0; column < model_->columnCount(); ++column) view_->setColumnWidth(column, width);
  // Every column in sight when the screen has room, so no number is cut at the edge.
  const int needed = view_->verticalHeader()->sizeHint().width() + model_->columnCount() * width +
                     2 * view_->frameWidth() + view_->verticalScrollBar()->sizeHint().width();
  const QScreen* shown = screen();
  const int room = shown != nullptr ? shown->availableGeometry().width() * 9 / 10 : needed;
  // Never narrower than 80 px per column, and never wider than 90% of the screen. With a 1920 px
  // screen the room is 1728 px.
  view_->setMinimumWidth(std::max(layout_.columns * 80, std::min(needed, room)));
  // A hidden dialog is not moved; only its minimum width changes.
  if (shown == nullptr || !isVisible()) return;
  // Grown to the right, the dialog moves back onto the screen.
  layout()->activate();
  const QRect available = shown->availableGeometry();
  const int overhang = frameGeometry().right() - available.right();
  // Shifts left by the overhang, but never past the screen's left edge.
  if (overhang > 0) move(std::max(available.left(), x() - overhang), y());
}

// Blocks the calling thread until the work ends, then finishes at once. The queued finished signal
// later finds nothing to do.
void CNumberToolDialog::waitForWork() {
  if (worker_) {
    worker_->wait();
    finishList();
  }
}

void CNumberToolDialog::cancelWork() { cancelRequested_ = true; }

void CNumberToolDialog::reject() {
  // Closing stops the work first; the window never waits long for it.
  cancelRequested_ = true;
  // Joins the worker before the dialog closes, so no list arrives in a closed window.
  waitForWork();
  QDialog::reject();
}

void CNumberToolDialog::setTaskButtonsEnabled(bool enabled) {
  for (auto* taskButton : taskButtons_) taskButton->setEnabled(enabled);
}

QString CNumberToolDialog::answerText(std::size_t task) const {
  return task < answers_.size() && answers_[task] != nullptr ? answers_[task]->toPlainText() : QString();
}

QString CNumberToolDialog::statusText() const { return status_->text(); }

bool CNumberToolDialog::writeListReport(std::string_view lineEnd, const zentivo::tools::TextSink& sink) const {
  // Without a list there is nothing to write, which counts as success.
  if (model_ == nullptr) return true;
  return zentivo::tools::writeListRows(model_->list(), static_cast<std::size_t>(layout_.columns),
                                       layout_.reportCellWidth, lineEnd, sink);
}

std::string CNumberToolDialog::listReport(std::string_view lineEnd) const {
  std::string text;
  // This sink accepts every piece, so the result is always the full text.
  writeListReport(lineEnd, [&text](std::string_view piece) {
    text += piece;
    return true;
  });
  return text;
}

// The pages are drawn as the rows are made: a long list is never held whole.
void CNumberToolDialog::print() {
  // printReportWith supplies the page device. Returning false reports that the painter could not
  // begin.
  financial::printReportWith(this, prompts_, [this](QPagedPaintDevice& device) {
    financial::ReportPagePainter painter(device);
    if (!painter.begun()) return false;
    writeListReport(calculators::kPrintLineEnd, [&painter](std::string_view piece) {
      painter.add(piece);
      return true;
    });
    return painter.finish();
  });
}

// The rows go to the file as they are made (a text file, as the report's Save).
void CNumberToolDialog::save() {
  // The list is always saved as a text report.
  const auto format = calculators::ReportFormat::Text;
  const auto chosen = prompts_.chooseSavePath(this, financial::qtFileFilter(calculators::reportSaveFilter(format)), QString());
  // A cancelled or empty choice does nothing.
  if (!chosen || chosen->isEmpty()) return;
  const std::string path = calculators::reportSavePath(chosen->toStdString(), format);
  // An existing file is replaced only after a Yes; No returns without writing.
  if (std::filesystem::exists(path)) {
    const QString question = QString::fromStdString(calculators::replaceQuestion(path));
    if (!prompts_.confirmReplace(this, question, financial::ReplaceButtons::YesNo)) return;
  }
  // Short-circuits: an unusable path skips the write. Both that and a failed write show the same
  // message.
  const bool saved = !calculators::unusableReportPath(path) &&
                     settings::writeFileAtomicallyFrom(path, [this](const std::function<bool(std::string_view)>& write) {
                       return writeListReport(calculators::kSaveLineEnd, write);
                     });
  if (!saved) prompts_.showMessage(this, fromView(calculators::messages::kCouldNotCreateFile));
}

}  // namespace zentivo::ui::tools
