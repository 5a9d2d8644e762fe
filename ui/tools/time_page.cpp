/*
 * Builds the time tool page: two date-time pickers with a group of elapsed-time functions, plus a
 * decimal/standard time converter, all sharing one read-only output field. Labels, captions and
 * choice lists come from the elapsed and conversion calculator descriptions. The results come from
 * the domain functions elapsedOutput and convertTime. The constructor wires the buttons and radio
 * groups to calculateTime, selectFunction, selectDirection, convert and clear. Each of these reads
 * the widgets, calls the domain, then rewrites the output through showOutput.
 */
#include "ui/tools/time_page.h"

#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <limits>

#include "core/number_format.h"
#include "tools/tool_calculators.h"
#include "ui/financial/user_prompts.h"

namespace zentivo::ui::tools {
namespace {

namespace domain = zentivo::tools;

// The quoted parts are literal characters, so pickers show month/day/year then a 24-hour time with
// seconds.
constexpr const char* kPickerFormat = "MM'/'dd'/'yyyy' 'HH':'mm':'ss";

QString textOf(const std::string& text) { return QString::fromStdString(text); }

// Each picker starts at midnight of today and offers a calendar popup.
QDateTimeEdit* picker(QWidget* parent, const char* objectName) {
  auto* edit = new QDateTimeEdit(QDateTime(QDate::currentDate(), QTime(0, 0, 0)), parent);
  edit->setObjectName(QLatin1String(objectName));
  edit->setDisplayFormat(QString::fromLatin1(kPickerFormat));
  edit->setCalendarPopup(true);
  return edit;
}

// Copies year, month, day, hour, minute and second into a domain DateTime; sub-second parts of the
// picker value are not passed on.
domain::DateTime momentOf(const QDateTimeEdit* edit) {
  const QDateTime value = edit->dateTime();
  return {{value.date().year(), value.date().month(), value.date().day()},
          value.time().hour(),
          value.time().minute(),
          value.time().second()};
}

}  // namespace

CProPageTime::CProPageTime(financial::UserPrompts& prompts, QWidget* parent) : QWidget(parent), prompts_(prompts) {
  // The page's two calculators, as `zentivo calc time-elapsed` and `time-convert` run them.
  const auto elapsed = domain::elapsedTimeCalculator();
  const auto conversion = domain::convertTimeCalculator();
  // The picker labels are taken from entries 0 and 4 of the elapsed calculator's field list.
  enum : std::size_t { kStart = 0, kEnd = 4 };  // the date fields of the elapsed time
  // Entry 0 labels the decimal box; entries 1 to 4 supply the four standard fields, in the order
  // days, hours, minutes, seconds.
  enum : std::size_t { kDecimal = 0, kDays = 1 };  // the conversion's fields

  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(
      QStringLiteral("The Time Calculator lets you convert Hours-Minutes-Seconds format to decimal, and vice versa, which "
                     "is often required in time computations. As well the Time Calculator will allow you to compute in "
                     "decimal format a variety of elapsed times."),
      this);
  intro->setWordWrap(true);
  layout->addWidget(intro);

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* dates = new QFormLayout;
  start_ = picker(this, "start");
  end_ = picker(this, "end");
  dates->addRow(textOf(elapsed.fields.at(kStart).label), start_);
  dates->addRow(textOf(elapsed.fields.at(kEnd).label), end_);
  left->addLayout(dates);
  auto* calculateButton = new QPushButton(textOf(elapsed.calculateCaption), this);
  calculateButton->setObjectName(QStringLiteral("calculate"));
  // Without autoDefault, a focused button does not become the default that Return presses when the
  // page sits inside a dialog.
  calculateButton->setAutoDefault(false);
  left->addWidget(calculateButton);

  // Only the first choice group of the elapsed calculator is shown; its option index doubles as
  // the button id cast to TimeFunction.
  const auto& functionGroup = elapsed.choiceGroups.at(0);
  auto* functionBox = new QGroupBox(textOf(functionGroup.label), this);
  auto* functionLayout = new QGridLayout(functionBox);
  functions_ = new QButtonGroup(functionBox);
  for (std::size_t k = 0; k < functionGroup.options.size(); ++k) {
    auto* radio = new QRadioButton(textOf(functionGroup.options[k].listText), functionBox);
    radio->setObjectName(QStringLiteral("function-%1").arg(k));
    functions_->addButton(radio, static_cast<int>(k));
    // Three radios per row: option 4 lands at row 1, column 1.
    functionLayout->addWidget(radio, static_cast<int>(k) / 3, static_cast<int>(k) % 3);
  }
  // Checking option 0 ensures checkedId is never -1 when calculateTime casts it.
  functions_->button(0)->setChecked(true);
  left->addWidget(functionBox);

  const auto& directionGroup = conversion.choiceGroups.at(0);
  auto* convertBox = new QGroupBox(textOf(directionGroup.label), this);
  auto* convertLayout = new QGridLayout(convertBox);
  directions_ = new QButtonGroup(convertBox);
  // Exactly two directions are built; ids 0 and 1 must match the TimeDirection values that convert
  // casts checkedId to.
  for (int k = 0; k < 2; ++k) {
    auto* radio = new QRadioButton(textOf(directionGroup.options.at(static_cast<std::size_t>(k)).listText), convertBox);
    radio->setObjectName(k == 0 ? QStringLiteral("decimal-time") : QStringLiteral("standard-time"));
    directions_->addButton(radio, k);
    convertLayout->addWidget(radio, 0, k * 2, 1, 2);
  }
  decimal_ = new QLineEdit(QStringLiteral("0"), convertBox);
  decimal_->setObjectName(QStringLiteral("decimal"));
  decimal_->setValidator(new QDoubleValidator(decimal_));
  auto* hoursLabel = new QLabel(textOf(conversion.fields.at(kDecimal).label), convertBox);
  hoursLabel->setBuddy(decimal_);
  convertLayout->addWidget(hoursLabel, 1, 0);
  convertLayout->addWidget(decimal_, 1, 1, 1, 3);
  // standard_[k] takes field kDays + k, so k=0 is days and k=3 is seconds, the order
  // standardFields and convert rely on.
  for (int k = 0; k < 4; ++k) {
    const auto& field = conversion.fields.at(kDays + static_cast<std::size_t>(k));
    standard_[k] = new QSpinBox(convertBox);
    standard_[k]->setObjectName(textOf(field.id));
    // The full int range lets every value convertTime returns be shown without the spin box
    // clamping it.
    standard_[k]->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    auto* label = new QLabel(textOf(field.label), convertBox);
    label->setBuddy(standard_[k]);
    // Labels sit in columns 0 and 2 and boxes in 1 and 3: k=3 (seconds) goes to row 3, label
    // column 2, box column 3.
    convertLayout->addWidget(label, 2 + k / 2, (k % 2) * 2);
    convertLayout->addWidget(standard_[k], 2 + k / 2, (k % 2) * 2 + 1);
  }
  auto* convertButton = new QPushButton(textOf(conversion.calculateCaption), convertBox);
  convertButton->setObjectName(QStringLiteral("convert"));
  convertButton->setAutoDefault(false);
  auto* clearButton = new QPushButton(QStringLiteral("Clear"), convertBox);
  clearButton->setObjectName(QStringLiteral("clear"));
  clearButton->setAutoDefault(false);
  convertLayout->addWidget(convertButton, 4, 0, 1, 2);
  convertLayout->addWidget(clearButton, 4, 2, 1, 2);
  left->addWidget(convertBox);
  left->addStretch(1);
  columns->addLayout(left);

  output_ = new QTextEdit(this);
  output_->setObjectName(QStringLiteral("output"));
  output_->setAccessibleName(QStringLiteral("Time calculator output"));
  output_->setReadOnly(true);
  output_->setStyleSheet(QStringLiteral("QTextEdit { background: rgb(255,255,202); }"));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(16);
  font.setWeight(QFont::Normal);
  output_->document()->setDefaultFont(font);
  output_->setMinimumWidth(320);
  columns->addWidget(output_, 1);
  layout->addLayout(columns, 1);

  connect(calculateButton, &QPushButton::clicked, this, &CProPageTime::calculateTime);
  connect(functions_, &QButtonGroup::idClicked, this, &CProPageTime::selectFunction);
  connect(directions_, &QButtonGroup::idClicked, this, &CProPageTime::selectDirection);
  connect(convertButton, &QPushButton::clicked, this, &CProPageTime::convert);
  connect(clearButton, &QPushButton::clicked, this, &CProPageTime::clear);

  // "Standard Time" at start: the four standard fields are the editable ones.
  directions_->button(directionGroup.initialIndex)->setChecked(true);
  // Matches the initial direction; selectDirection keeps the decimal box and the standard fields
  // in opposite read-only states.
  decimal_->setReadOnly(true);
  showOutput(domain::openingOutput());
}

// Replaces the whole output with the parts in order; emphasised parts are bold red, the rest use
// the document's default 16-pixel Arial.
void CProPageTime::showOutput(const domain::TimeOutput& output) {
  output_->clear();
  QTextCursor cursor(output_->document());
  cursor.movePosition(QTextCursor::End);
  QTextCharFormat plain;
  QTextCharFormat emphasised;
  emphasised.setFontWeight(QFont::Bold);
  emphasised.setForeground(QColor(255, 0, 0));
  for (const auto& part : output) {
    cursor.insertText(QString::fromStdString(part.text), part.emphasised ? emphasised : plain);
  }
}

// Recomputes from both pickers and the checked function, so it also runs each time a function
// radio is clicked.
void CProPageTime::calculateTime() {
  showOutput(domain::elapsedOutput(momentOf(start_), momentOf(end_),
                                   static_cast<domain::TimeFunction>(functions_->checkedId())));
}

// Checking the button again lets direct callers select a function, not just clicks; the result is
// shown at once.
void CProPageTime::selectFunction(int function) {
  functions_->button(function)->setChecked(true);
  calculateTime();
}

// Reads the spin boxes in days, hours, minutes, seconds order.
domain::StandardTime CProPageTime::standardFields() const {
  return {standard_[0]->value(), standard_[1]->value(), standard_[2]->value(), standard_[3]->value()};
}

// The direction being converted to decides which side is editable: converting to decimal makes the
// four standard fields the input.
void CProPageTime::selectDirection(int direction) {
  directions_->button(direction)->setChecked(true);
  const bool standardEditable = direction == static_cast<int>(domain::TimeDirection::ToDecimal);
  for (auto* field : standard_) field->setReadOnly(!standardEditable);
  decimal_->setReadOnly(standardEditable);
  // Converting at once shows the current values in the new direction without a separate click.
  convert();
}

void CProPageTime::convert() {
  const auto direction = static_cast<domain::TimeDirection>(directions_->checkedId());
  // The decimal text is read even when the standard fields are the input; convertTime picks the
  // side by direction.
  const double decimalHours = core::readShownNumber(decimal_->text().toStdString());
  const auto conversion = domain::convertTime(direction, decimalHours, standardFields());
  // An empty result shows the too-large message and leaves every field and the output unchanged.
  if (!conversion) {
    prompts_.showMessage(this, QString::fromLatin1(domain::kTooLargeMessage));
    return;
  }
  showOutput(conversion->output);
  // Both sides are rewritten from the result, so the input side may be normalised as well; the
  // decimal is fixed to six places before trimFloating.
  decimal_->setText(QString::fromStdString(core::trimFloating(core::formatFixed(conversion->decimalHours, 6))));
  const int values[] = {conversion->standard.days, conversion->standard.hours, conversion->standard.minutes,
                        conversion->standard.seconds};
  for (int k = 0; k < 4; ++k) standard_[k]->setValue(values[k]);
}

// Resets both sides to zero but leaves the output text and the direction as they are.
void CProPageTime::clear() {
  decimal_->setText(QStringLiteral("0"));
  for (auto* field : standard_) field->setValue(0);
}

}  // namespace zentivo::ui::tools
