#include "ui/financial/calculator_dialog.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "calculators/calculator_run.h"
#include "calculators/calculator_inputs.h"
#include "calculators/report_save.h"
#include "calculators/report_text.h"
#include "calculators/text_number.h"
#include "window_kit/dialog_button.h"
#include "ui/financial/dialog_fit.h"
#include "ui/financial/enter_key.h"
#include "ui/financial/fixed_pitch_font.h"
#include "ui/financial/list_field_editor.h"
#include "ui/financial/report_format_buttons.h"
#include "ui/financial/report_printing.h"
#include "ui/financial/report_saving.h"
#include "ui/financial/schedule_dialog.h"
#include "ui/financial/user_prompts.h"

namespace zentivo::ui::financial {
namespace {
using calculators::ReportFormat;

constexpr const char* kDateFormat = "yyyy/MM/dd";

calculators::CalendarDate today() {
  const QDate date = QDate::currentDate();
  return {date.year(), date.month(), date.day()};
}

// A schedule (or any list of lines) shows inside the wide dialogs; a narrow one
// opens its schedule in its own window.
bool showsScheduleInside(const calculators::CalculatorDescription& calculator) {
  return calculator.windowWidth == calculators::WindowWidth::TwoThirds;
}

// A field the user cannot type into looks like one, as the results do, and Tab
// passes it by, so typed values land in the fields that take them.
void setReadOnlyLook(QLineEdit* edit, bool readOnly) {
  edit->setReadOnly(readOnly);
  edit->setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
  edit->setStyleSheet(readOnly ? QStringLiteral("QLineEdit { background: palette(window); }") : QString());
}

}  // namespace

CCalculatorDialog::CCalculatorDialog(calculators::CalculatorDescription calculator, calculators::ResultHistory& history,
                                     UserPrompts& prompts, QWidget* parent, const FieldGroupFactory& fieldGroup)
    : QDialog(parent), calculator_(std::move(calculator)), history_(history), prompts_(prompts) {
  setWindowTitle(QString::fromStdString(calculator_.caption));
  choices_ = calculators::initialChoices(calculator_);

  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  form->setRowWrapPolicy(QFormLayout::WrapLongRows);
  buildInputs(form, fieldGroup);
  layout->addLayout(form);
  layout->addWidget(buildCalculateButton());
  auto* results = new QFormLayout;
  results->setRowWrapPolicy(QFormLayout::WrapLongRows);
  buildResults(results);
  layout->addLayout(results);
  if (showsScheduleInside(calculator_)) {
    scheduleList_ = new QListWidget(this);
    scheduleList_->setObjectName(QStringLiteral("schedule-list"));
    scheduleList_->setAccessibleName(QStringLiteral("Schedule"));
    scheduleList_->setFont(fixedPitchFont());
    // The schedules' widest lines run to about 124 characters; on a narrow
    // screen the list scrolls sideways instead.
    const int width = scheduleList_->fontMetrics().horizontalAdvance(QString(124, QLatin1Char('0'))) + 24;
    scheduleList_->setMinimumSize(std::min(width, 2 * widestFieldWidth(this) - 64), 260);
    layout->addWidget(scheduleList_, 1);
  }
  layout->addLayout(buildButtonRows());
  layout->addWidget(buildFormatChoice());

  routeEnterKey(this, [this](QWidget*) { calculate(); });
  fitWidthToTitle(this);

  if (const auto* record = recordOnShow()) {
    showRecord(*record);
  } else {
    setFieldTexts(calculators::initialFieldTexts(calculator_, today()));
    showChoices();
  }
  updateHistoryButtons();
}

void CCalculatorDialog::buildInputs(QFormLayout* form, const FieldGroupFactory& fieldGroup) {
  CFieldGroupEditor* groupEditor = fieldGroup ? fieldGroup(this, prompts_) : nullptr;
  if (groupEditor != nullptr) {
    connect(groupEditor, &CFieldGroupEditor::otherFieldSet, this,
            [this](std::size_t field, const QString& text) { setFieldText(field, text.toStdString()); });
  }
  bool groupPlaced = false;
  for (std::size_t f = 0; f < calculator_.fields.size(); ++f) {
    const auto& field = calculator_.fields[f];
    if (groupEditor != nullptr && groupEditor->edits(f)) {
      // The group takes one full row where its first field would stand.
      if (!groupPlaced) form->addRow(groupEditor);
      groupPlaced = true;
      fieldEditors_.push_back(groupEditor);
      continue;
    }
    QWidget* editor = nullptr;
    if (field.kind == calculators::FieldKind::Date) {
      auto* dateEdit = new QDateEdit(this);
      dateEdit->setDisplayFormat(QString::fromLatin1(kDateFormat));
      dateEdit->setCalendarPopup(true);
      editor = dateEdit;
    } else if (field.kind == calculators::FieldKind::List) {
      auto* list = new CListFieldEditor(this);
      list->setFieldName(QString::fromStdString(calculators::oneLineLabel(field.label)));
      editor = list;
    } else if (field.kind == calculators::FieldKind::Flag) {
      editor = new QCheckBox(QString::fromStdString(field.label), this);
    } else {
      editor = new QLineEdit(this);
    }
    editor->setObjectName(QString::fromStdString(field.id));
    // A check box carries its own text.
    if (field.kind == calculators::FieldKind::Flag) {
      form->addRow(editor);
    } else {
      form->addRow(QString::fromStdString(field.label), editor);
    }
    fieldEditors_.push_back(editor);
  }
  for (std::size_t g = 0; g < calculator_.choiceGroups.size(); ++g) {
    const auto& group = calculator_.choiceGroups[g];
    auto* list = new QComboBox(this);
    list->setObjectName(QString::fromStdString(group.id));
    for (const auto& option : group.options) list->addItem(QString::fromStdString(option.listText));
    connect(list, &QComboBox::activated, this, [this, g](int option) { chooseOption(g, option); });
    choiceLists_.push_back(list);
    if (group.calculateCaptions.empty()) {
      choiceButtons_.push_back(nullptr);
      form->addRow(QString::fromStdString(group.label), list);
      continue;
    }
    auto* row = new QHBoxLayout;
    auto* calculateButton = dialogButton(this, QString(), QString::fromStdString("calculate-" + group.id));
    connect(calculateButton, &QPushButton::clicked, this, [this] { calculate(); });
    row->addWidget(list);
    row->addWidget(calculateButton);
    row->addStretch(1);
    choiceButtons_.push_back(calculateButton);
    form->addRow(QString::fromStdString(group.label), row);
  }
}

void CCalculatorDialog::buildResults(QFormLayout* form) {
  for (const auto& result : calculator_.results) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::fromStdString("result-" + result.id));
    setReadOnlyLook(field, true);
    resultFields_.push_back(field);
    // A result without a label is shown in the input field it fills.
    if (result.label.empty()) {
      field->hide();
      continue;
    }
    form->addRow(QString::fromStdString(result.label), field);
  }
}

QPushButton* CCalculatorDialog::buildCalculateButton() {
  auto* calculateButton = dialogButton(this, QString::fromStdString(calculator_.calculateCaption), "calculate");
  calculateButton->setDefault(true);
  connect(calculateButton, &QPushButton::clicked, this, [this] { calculate(); });
  return calculateButton;
}

// Previous / Next (and a narrow loan dialog's schedule) on one row; Print, Save,
// OK and Done on the next.
QLayout* CCalculatorDialog::buildButtonRows() {
  auto* rows = new QVBoxLayout;
  auto* browse = new QHBoxLayout;
  if (calculator_.keepsHistory) {
    previousButton_ = dialogButton(this, "Previous Result", "previous");
    nextButton_ = dialogButton(this, "Next Result", "next");
    connect(previousButton_, &QPushButton::clicked, this, &CCalculatorDialog::showPreviousResult);
    connect(nextButton_, &QPushButton::clicked, this, &CCalculatorDialog::showNextResult);
    browse->addWidget(previousButton_);
    browse->addWidget(nextButton_);
  }
  if (calculator_.hasSchedule && !showsScheduleInside(calculator_)) {
    auto* scheduleButton = dialogButton(this, "Payment Schedule", "schedule");
    connect(scheduleButton, &QPushButton::clicked, this, &CCalculatorDialog::showPaymentSchedule);
    browse->addWidget(scheduleButton);
  }
  browse->addStretch(1);
  rows->addLayout(browse);

  auto* actions = new QHBoxLayout;
  auto* printButton = dialogButton(this, "Print", "print");
  auto* saveButton = dialogButton(this, "Save", "save");
  auto* okButton = dialogButton(this, "OK", "ok");
  auto* doneButton = dialogButton(this, "Done", "done");
  connect(printButton, &QPushButton::clicked, this, &CCalculatorDialog::print);
  connect(saveButton, &QPushButton::clicked, this, &CCalculatorDialog::save);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(doneButton, &QPushButton::clicked, this, &QDialog::reject);
  actions->addWidget(printButton);
  actions->addWidget(saveButton);
  actions->addStretch(1);
  actions->addWidget(okButton);
  actions->addWidget(doneButton);
  rows->addLayout(actions);
  return rows;
}

QWidget* CCalculatorDialog::buildFormatChoice() {
  auto* box = new QGroupBox(QStringLiteral("Save as"), this);
  auto* row = new QHBoxLayout(box);
  formatButtons_ = new QButtonGroup(box);
  for (const auto& [caption, objectName, format] : kFormatButtons) {
    auto* radio = new QRadioButton(QString::fromLatin1(caption), box);
    radio->setObjectName(QString::fromLatin1(objectName));
    formatButtons_->addButton(radio, static_cast<int>(format));
    row->addWidget(radio);
  }
  row->addStretch(1);
  formatButtons_->button(static_cast<int>(ReportFormat::Text))->setChecked(true);
  return box;
}

std::vector<std::string> CCalculatorDialog::fieldTexts() const {
  std::vector<std::string> texts;
  for (std::size_t f = 0; f < fieldEditors_.size(); ++f) {
    QWidget* editor = fieldEditors_[f];
    if (auto* group = qobject_cast<CFieldGroupEditor*>(editor)) {
      texts.push_back(group->text(f));
    } else if (auto* dateEdit = qobject_cast<QDateEdit*>(editor)) {
      texts.push_back(dateEdit->date().toString(QString::fromLatin1(kDateFormat)).toStdString());
    } else if (auto* listEditor = qobject_cast<CListFieldEditor*>(editor)) {
      texts.push_back(listEditor->text());
    } else if (auto* checkBox = qobject_cast<QCheckBox*>(editor)) {
      texts.push_back(checkBox->isChecked() ? "1" : "0");
    } else {
      texts.push_back(static_cast<QLineEdit*>(editor)->text().toStdString());
    }
  }
  return texts;
}

void CCalculatorDialog::setFieldTexts(const std::vector<std::string>& texts) {
  for (std::size_t f = 0; f < fieldEditors_.size() && f < texts.size(); ++f) setFieldText(f, texts[f]);
}

void CCalculatorDialog::setFieldText(std::size_t field, const std::string& text) {
  if (field >= fieldEditors_.size()) return;
  QWidget* editor = fieldEditors_[field];
  if (auto* group = qobject_cast<CFieldGroupEditor*>(editor)) {
    group->setText(field, text);
  } else if (auto* dateEdit = qobject_cast<QDateEdit*>(editor)) {
    if (const auto date = calculators::parseDate(text)) dateEdit->setDate(QDate(date->year, date->month, date->day));
  } else if (auto* listEditor = qobject_cast<CListFieldEditor*>(editor)) {
    listEditor->setText(text);
  } else if (auto* checkBox = qobject_cast<QCheckBox*>(editor)) {
    checkBox->setChecked(calculators::readCount(text) != 0);
  } else {
    static_cast<QLineEdit*>(editor)->setText(QString::fromStdString(text));
  }
}

void CCalculatorDialog::showInputs(const calculators::CalculationInputs& inputs) {
  setFieldTexts(calculators::fieldTextsOf(calculator_, inputs));
  choices_ = inputs.choices;
  choices_.resize(calculator_.choiceGroups.size(), 0);
  showChoices();
}

void CCalculatorDialog::chooseOption(std::size_t group, int option) {
  calculators::selectChoice(calculator_, choices_, group, option);
  showChoices();
}

// The drop-down lists, the options they allow and the fields left to edit all
// follow the choices (the hidden radio groups of the calculation).
void CCalculatorDialog::showChoices() {
  for (std::size_t g = 0; g < choiceLists_.size(); ++g) {
    QComboBox* list = choiceLists_[g];
    const QSignalBlocker blocker(list);
    if (auto* model = qobject_cast<QStandardItemModel*>(list->model())) {
      for (int option = 0; option < model->rowCount(); ++option) {
        model->item(option)->setEnabled(
            calculators::isOptionEnabled(calculator_, choices_, g, static_cast<std::size_t>(option)));
      }
    }
    const int chosen = g < choices_.size() ? choices_[g] : 0;
    list->setCurrentIndex(chosen);
    const auto& captions = calculator_.choiceGroups[g].calculateCaptions;
    if (choiceButtons_[g] != nullptr && static_cast<std::size_t>(chosen) < captions.size())
      choiceButtons_[g]->setText(QString::fromStdString(captions[static_cast<std::size_t>(chosen)]));
  }
  for (std::size_t f = 0; f < fieldEditors_.size(); ++f) {
    auto* edit = qobject_cast<QLineEdit*>(fieldEditors_[f]);
    if (edit == nullptr) continue;
    setReadOnlyLook(edit, calculator_.fieldReadOnly != nullptr && calculator_.fieldReadOnly(choices_, f));
  }
}

bool CCalculatorDialog::calculate() {
  auto run = calculators::runCalculation(calculator_, fieldTexts(), choices_, keptList_);
  if (const auto* refused = std::get_if<calculators::RefusedRun>(&run)) {
    // The old result would stand beside values it was not computed from.
    clearResult();
    if (!refused->refusal.filledFields.empty()) setFieldTexts(refused->shownTexts);
    prompts_.showMessage(this, QString::fromStdString(refused->refusal.message));
    if (refused->refusal.field) focusField(*refused->refusal.field);
    return false;
  }
  auto& calculated = std::get<calculators::CalculatedRun>(run);
  auto& record = calculated.record;
  if (calculator_.keepsList) keptList_ = record.calculation.list;
  setFieldTexts(calculated.shownTexts);
  lastCalculated_ = calculators::readInputs(calculator_, calculated.shownTexts, choices_);
  if (calculator_.keepsHistory) {
    history_.add(std::move(record));
  } else {
    unkeptRecord_ = std::move(record);
  }
  resultOnShow_ = true;
  showResult(*recordOnShow());
  updateHistoryButtons();
  if (isVisible()) {
    layout()->activate();
    keepOnScreen(this);
  }
  return true;
}

void CCalculatorDialog::clearResult() {
  resultOnShow_ = false;
  for (QLineEdit* field : resultFields_) field->clear();
  if (scheduleList_ != nullptr) scheduleList_->clear();
}

void CCalculatorDialog::focusField(std::size_t field) {
  if (field >= fieldEditors_.size()) return;
  QWidget* editor = fieldEditors_[field];
  editor->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(editor)) edit->selectAll();
}

void CCalculatorDialog::showPreviousResult() {
  if (history_.showPrevious()) showRecord(*history_.current());
  updateHistoryButtons();
}

void CCalculatorDialog::showNextResult() {
  if (history_.showNext()) showRecord(*history_.current());
  updateHistoryButtons();
}

void CCalculatorDialog::showRecord(const calculators::HistoryRecord& record) {
  setFieldTexts(calculators::withFilledFields(calculators::fieldTextsOf(calculator_, record.inputs), record.calculation));
  choices_ = record.inputs.choices;
  choices_.resize(calculator_.choiceGroups.size(), 0);
  showChoices();
  resultOnShow_ = true;
  showResult(record);
}

void CCalculatorDialog::showResult(const calculators::HistoryRecord& record) {
  const auto& shown = record.calculation.shown;
  for (std::size_t r = 0; r < resultFields_.size(); ++r) {
    QLineEdit* field = resultFields_[r];
    field->setText(r < shown.size() ? QString::fromStdString(shown[r]) : QString());
    field->setCursorPosition(0);
    // The whole text in sight, however long the number, as far as the screen
    // allows: a longer text (a verdict sentence) scrolls in its field and shows
    // whole in the field's tip.
    const int textWidth = field->fontMetrics().horizontalAdvance(field->text());
    constexpr int kFrameAndMargins = 16;
    const int widest = widestFieldWidth(this);
    field->setMinimumWidth(std::min(textWidth + kFrameAndMargins, widest));
    field->setToolTip(textWidth + kFrameAndMargins > widest ? field->text() : QString());
  }
  if (scheduleList_ != nullptr) {
    scheduleList_->clear();
    for (const auto& line : record.calculation.scheduleLines) scheduleList_->addItem(QString::fromStdString(line));
  }
}

void CCalculatorDialog::updateHistoryButtons() {
  if (previousButton_ == nullptr) return;
  previousButton_->setEnabled(history_.count() > 0 && history_.canShowPrevious());
  nextButton_->setEnabled(history_.count() > 0 && history_.canShowNext());
}

const calculators::HistoryRecord* CCalculatorDialog::recordOnShow() const {
  if (!resultOnShow_) return nullptr;
  if (!calculator_.keepsHistory) return unkeptRecord_ ? &*unkeptRecord_ : nullptr;
  return history_.current();
}

ReportFormat CCalculatorDialog::chosenFormat() const {
  return static_cast<ReportFormat>(formatButtons_->checkedId());
}

void CCalculatorDialog::print() {
  const auto* record = recordOnShow();
  if (record == nullptr && !calculator_.printRefusal.empty()) {
    prompts_.showMessage(this, QString::fromStdString(calculator_.printRefusal));
    return;
  }
  const auto texts = fieldTexts();
  // Before any result the report holds what the fields show.
  const calculators::HistoryRecord unsaved{calculators::readInputs(calculator_, texts, choices_), {}};
  const calculators::ReportSource source{record != nullptr ? *record : unsaved, texts};
  printReportText(this, prompts_, calculators::printReportText(calculator_, source));
}

void CCalculatorDialog::save() {
  const auto* record = recordOnShow();
  // Nothing computed, nothing to save: no file without a result.
  if (record == nullptr) {
    prompts_.showMessage(this, QString::fromStdString(calculators::nothingToSaveMessage(calculator_)));
    return;
  }
  const auto texts = fieldTexts();
  const calculators::ReportSource source{*record, texts};
  saveReportWithDialog(this, prompts_, chosenFormat(), calculatorReport(calculator_, source));
}

void CCalculatorDialog::showPaymentSchedule() {
  if (!calculate()) return;
  CScheduleDialog schedule(calculator_, *recordOnShow(), prompts_, this);
  schedule.exec();
}

}  // namespace zentivo::ui::financial
