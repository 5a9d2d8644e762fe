/*
 * Provides an editor that stands in for a statistics calculator's count field and its one or two
 * list fields, so samples can be entered one at a time. A SampleEntry holds the count, the current
 * sample number and the values of each column. SampleListModel shows the entered samples from it,
 * and the spin box, value boxes and list are refreshed from it after each change. text and setText
 * let the surrounding editor read and write the covered fields as text, while countChanged,
 * enterSample and clearAll change the entry from the widget. averageSampleEntry and
 * regressionSampleEntry name the calculator fields each layout covers.
 */
#include "ui/tools/statistics_numbers/sample_entry_widget.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/calculator_inputs.h"
#include "calculators/messages.h"
#include "calculators/printf_format.h"
#include "calculators/text_number.h"
#include "tools/statistics/statistics_calculators.h"
#include "window_kit/qt_text.h"
#include "window_kit/dialog_button.h"
#include "ui/financial/fixed_pitch_font.h"
#include "ui/financial/user_prompts.h"

namespace zentivo::ui::tools {
namespace {
using zentivo::tools::SampleEntry;

// Stored values show in full, so entering a shown value again keeps it.
constexpr const char* kValueFormat = "%.15g";

// Fifteen significant digits: 1/3 shows as 0.333333333333333 and 0.1 shows as 0.1.
QString valueText(double value) { return QString::fromStdString(calculators::formatText(kValueFormat, {value})); }

// The layouts name fields every statistics calculator has.
std::size_t fieldIndex(const calculators::CalculatorDescription& calculator, std::string_view id) {
  // value() throws bad_optional_access if the calculator has no field with that id.
  return calculators::findField(calculator, id).value();
}

}  // namespace

// Keeps a reference to the entry, so the entry must outlive the model.
SampleListModel::SampleListModel(const SampleEntry& entry, QObject* parent) : QAbstractListModel(parent), entry_(entry) {}

// Takes a fresh copy of the entered sample numbers inside a reset. Rows read this copy, so refresh
// must follow every change to the entry.
void SampleListModel::refresh() {
  beginResetModel();
  numbers_ = entry_.enteredNumbers();
  endResetModel();
}

std::size_t SampleListModel::numberAt(int row) const {
  // Rows out of range give 0.
  return row >= 0 && row < rowCount() ? numbers_[static_cast<std::size_t>(row)] : 0;
}

int SampleListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(numbers_.size());
}

QVariant SampleListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  const std::size_t number = numbers_[static_cast<std::size_t>(index.row())];
  // Numbers right-aligned to the widest, so the values line up.
  const int width = static_cast<int>(QString::number(static_cast<qulonglong>(entry_.count())).size());
  QString text = QStringLiteral("%1:  ").arg(static_cast<qulonglong>(number), width);
  // One column shows the value alone; two columns show "(x, y)".
  if (entry_.columns() == 1) return text + valueText(entry_.valueAt(0, number));
  return text + QStringLiteral("(") + valueText(entry_.valueAt(0, number)) + QStringLiteral(", ") +
         valueText(entry_.valueAt(1, number)) + QStringLiteral(")");
}

CSampleEntryWidget::CSampleEntryWidget(SampleEntryLayout layout, financial::UserPrompts& prompts, QWidget* parent)
    : CFieldGroupEditor(parent),
      layout_(std::move(layout)),
      prompts_(prompts),
      entry_(layout_.listFields.size()) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout;
  row->addLayout(left, 1);

  auto* countLabel = new QLabel(layout_.countLabel, this);
  countLabel->setWordWrap(true);
  left->addWidget(countLabel);
  countEdit_ = new QLineEdit(this);
  countEdit_->setObjectName(QStringLiteral("count"));
  left->addWidget(countEdit_);

  auto* form = new QFormLayout;
  sampleNumber_ = new QSpinBox(this);
  sampleNumber_->setObjectName(QStringLiteral("sample-number"));
  sampleNumber_->setRange(1, 1);
  form->addRow(QStringLiteral("Sample number:"), sampleNumber_);
  // One column is named "sample-value", two are named "sample-x" and "sample-y", and any further
  // column reuses "sample-y".
  const char* valueNames[] = {"sample-value", "sample-y"};
  if (layout_.listFields.size() == 2) valueNames[0] = "sample-x";
  for (std::size_t c = 0; c < layout_.listFields.size(); ++c) {
    auto* edit = new QLineEdit(QStringLiteral("0"), this);
    edit->setObjectName(QString::fromLatin1(valueNames[c < 2 ? c : 1]));
    // Columns beyond the given labels get an empty label.
    form->addRow(c < layout_.valueLabels.size() ? layout_.valueLabels[c] : QString(), edit);
    valueEdits_.push_back(edit);
    edit->installEventFilter(this);
  }
  left->addLayout(form);

  auto* enterButton = dialogButton(this, layout_.enterCaption, "enter-sample");
  auto* clearButton = dialogButton(this, QStringLiteral("Clear ALL Sample Entries"), "clear-samples");
  left->addWidget(enterButton);
  left->addWidget(clearButton);
  left->addStretch(1);

  auto* right = new QVBoxLayout;
  row->addLayout(right, 1);
  right->addWidget(new QLabel(QStringLiteral("Samples entered:"), this));
  model_ = new SampleListModel(entry_, this);
  list_ = new QListView(this);
  list_->setObjectName(QStringLiteral("sample-list"));
  list_->setModel(model_);
  list_->setFont(financial::fixedPitchFont());
  list_->setUniformItemSizes(true);  // light for a million rows
  list_->setMinimumWidth(180);
  right->addWidget(list_, 1);
  // A click on a listed sample moves the spin to it.
  connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
    // Uses the sample number from the model, not row + 1, because the listed numbers need not run
    // without gaps.
    sampleNumber_->setValue(static_cast<int>(model_->numberAt(index.row())));
  });

  connect(countEdit_, &QLineEdit::textChanged, this, [this] { countChanged(); });
  // Changing the spin moves the entry to that sample and shows its stored values. showSampleNumber
  // blocks this signal while it sets the spin itself.
  connect(sampleNumber_, &QSpinBox::valueChanged, this, [this](int number) {
    entry_.setSampleNumber(static_cast<std::size_t>(number));
    showStoredValues();
  });
  connect(enterButton, &QPushButton::clicked, this, [this] { enterSample(); });
  connect(clearButton, &QPushButton::clicked, this, &CSampleEntryWidget::clearAll);
}

// Return in a value box goes on to the next box, and in the last one stores the
// sample as the button does, instead of pressing the dialog's Calculate.
bool CSampleEntryWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return CFieldGroupEditor::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return CFieldGroupEditor::eventFilter(watched, event);
  const auto box = std::find(valueEdits_.begin(), valueEdits_.end(), watched);
  if (box == valueEdits_.end()) return CFieldGroupEditor::eventFilter(watched, event);
  // Every box but the last passes the focus on. The last stores the sample, and returning true
  // consumes the key.
  if (std::next(box) != valueEdits_.end()) {
    (*std::next(box))->setFocus(Qt::TabFocusReason);
    (*std::next(box))->selectAll();
  } else {
    enterSample();
  }
  return true;
}

bool CSampleEntryWidget::edits(std::size_t field) const {
  // Covers the count field and every list field.
  return field == layout_.countField || columnOf(field).has_value();
}

std::optional<std::size_t> CSampleEntryWidget::columnOf(std::size_t field) const {
  for (std::size_t c = 0; c < layout_.listFields.size(); ++c) {
    if (layout_.listFields[c] == field) return c;
  }
  return std::nullopt;
}

std::string CSampleEntryWidget::text(std::size_t field) const {
  if (field == layout_.countField) return countEdit_->text().toStdString();
  // A list field's text is its column's entered values, written with kValueFormat.
  if (const auto column = columnOf(field)) return calculators::listText(entry_.enteredValues(*column), kValueFormat);
  return {};
}

void CSampleEntryWidget::setText(std::size_t field, const std::string& text) {
  // Equal text is skipped, so writing back the same lists does not clear the entry and reset the
  // spin.
  if (text == this->text(field)) return;  // the spin keeps its place
  if (field == layout_.countField) {
    countEdit_->setText(QString::fromStdString(text));
    return;
  }
  const auto column = columnOf(field);
  if (!column) return;
  // The first column replaces the samples; the others join it.
  if (*column == 0) entry_.clear();
  entry_.setColumn(*column, calculators::readList(text));
  showSampleNumber();
}

void CSampleEntryWidget::countChanged() {
  const std::string countText = countEdit_->text().toStdString();
  // A count that makes no sense leaves the samples as they are until Calculate refuses it.
  if (zentivo::tools::countTextMessage(countText, layout_.pairs)) return;
  // The count reaches the entry only once countTextMessage finds nothing wrong with it.
  entry_.setCount(static_cast<std::size_t>(calculators::readCount(countText)));
  showSampleNumber();
}

// The spin's range and place follow the entry; the list follows the samples.
void CSampleEntryWidget::showSampleNumber() {
  {
    // Without the blocker, the range and value changes would emit valueChanged and call
    // setSampleNumber again.
    const QSignalBlocker blocker(sampleNumber_);
    // The range is 1 to the count, and stays 1 to 1 when the count is 0.
    sampleNumber_->setRange(1, static_cast<int>(std::max<std::size_t>(entry_.count(), 1)));
    sampleNumber_->setValue(static_cast<int>(entry_.sampleNumber()));
  }
  showStoredValues();
  model_->refresh();
}

void CSampleEntryWidget::showStoredValues() {
  for (std::size_t c = 0; c < valueEdits_.size(); ++c) {
    // Each box shows its column's value for the current sample.
    valueEdits_[c]->setText(valueText(entry_.valueAt(c, entry_.sampleNumber())));
  }
}

bool CSampleEntryWidget::enterSample() {
  const auto refuse = [this](std::string_view message) {
    prompts_.showMessage(this, fromView(message));
    return false;
  };
  const std::string countText = countEdit_->text().toStdString();
  // The count text is checked first, then a zero count.
  if (const auto message = zentivo::tools::countTextMessage(countText, layout_.pairs)) return refuse(*message);
  if (entry_.count() == 0) return refuse(calculators::messages::kValuesMakeNoSense);
  std::vector<double> values;
  for (QLineEdit* edit : valueEdits_) {
    // Every box is read before anything is stored. The first box that does not parse gets the
    // focus, and no value is entered.
    const auto value = calculators::readStrictAmount(edit->text().toStdString());
    if (!value) {
      edit->setFocus(Qt::OtherFocusReason);
      edit->selectAll();
      return refuse(calculators::messages::kValuesMakeNoSense);
    }
    values.push_back(*value);
  }
  // The values go to the current sample. showSampleNumber then shows whatever sample number the
  // entry has moved to.
  entry_.enter(values);
  showSampleNumber();
  // The next value replaces what the box shows.
  valueEdits_.front()->setFocus(Qt::OtherFocusReason);
  valueEdits_.front()->selectAll();
  return true;
}

void CSampleEntryWidget::clearAll() {
  entry_.clear();
  // For pairs, the count goes back to 2 (which fires countChanged), the boxes go back to 0, and
  // the prediction field is set to 0 through otherFieldSet. Averages only clear the samples.
  if (layout_.pairs) {
    countEdit_->setText(QStringLiteral("2"));
    for (QLineEdit* edit : valueEdits_) edit->setText(QStringLiteral("0"));
    if (layout_.predictionField) emit otherFieldSet(*layout_.predictionField, QStringLiteral("0"));
  }
  showSampleNumber();
}

SampleEntryLayout averageSampleEntry() {
  const auto calculator = zentivo::tools::averageCalculator();
  SampleEntryLayout layout;
  // Each fieldIndex throws if the calculator lacks the id, so a renamed field fails when the
  // layout is built.
  layout.countField = fieldIndex(calculator, "count");
  layout.listFields = {fieldIndex(calculator, "samples")};
  layout.countLabel = QString::fromStdString(calculator.fields[layout.countField].label);
  layout.enterCaption = QStringLiteral("Click to enter Sample (ie, number) into data...");
  layout.valueLabels = {QStringLiteral("Sample:")};
  return layout;
}

SampleEntryLayout regressionSampleEntry() {
  const auto calculator = zentivo::tools::regressionCalculator();
  SampleEntryLayout layout;
  layout.countField = fieldIndex(calculator, "count");
  // x is column 0 and y is column 1, which matters because setText clears the samples when column
  // 0 is set.
  layout.listFields = {fieldIndex(calculator, "x"), fieldIndex(calculator, "y")};
  layout.countLabel = QString::fromStdString(calculator.fields[layout.countField].label);
  layout.enterCaption = QStringLiteral("Click to enter Sample data (x, y values) into data...");
  layout.valueLabels = {QStringLiteral("x:"), QStringLiteral("y:")};
  layout.pairs = true;
  // Only regression names a prediction field, which clearAll resets.
  layout.predictionField = fieldIndex(calculator, "predict-value");
  return layout;
}

}  // namespace zentivo::ui::tools
