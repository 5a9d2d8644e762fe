/*
 * Builds the "Calculator Modes" options page from a CalculatorOptions copy and writes the choices
 * back into one through store(). Each option set is a QButtonGroup of radio buttons whose ids are
 * the indices into the text tables, so the id read back is the stored integer. The constructor
 * lays out the widgets, checks the buttons for the given values, and only then connects the
 * signals, so setting the start state fires none of the connected handlers. Choosing the
 * spreadsheet mode tries to start its engine at once, not on "OK".
 */
#include "ui/options/calculator_modes_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/app/companions.h"
#include "ui/options/info_dialogs.h"

namespace zentivo::ui {
namespace {

// Index i of each table is the button id and the value stored; entry 2 here is the mode
// onEmulationChosen tests for.
constexpr const char* kEmulationTexts[] = {"Emulate a calculator", "Emulate an adding machine", "Emulate a spreadsheet"};
// Five entries give percentMode its range of 0 to 4.
constexpr const char* kPercentTexts[] = {
    "To get y% of x: Enter: x*y%",
    "Pressing % key simply divides number by 100",
    "To get y% of x: Enter: x = * y % =",
    "To get y% of x: Enter: x =   y % =  (note: don't need '*' here)",
    "To emulate the calculator, ie, x + y% of x: Enter: x  + y % =",
};
// The order matches TapeSizeAction, from Reset 0 to NoChange 3, so the checked id casts straight
// to the enum.
constexpr const char* kTapeSizeTexts[] = {"Reset size of displayed tape", "Increase size of displayed tape",
                                          "Increase size of displayed tape even more", "No change"};
// The indices are the keypadModel values, and 0 means no external keypad.
constexpr const char* kKeypadModels[] = {"None", "Canon LS-120TKII Calculator", "Canon DK 100i Calculator"};

// Adds one radio button per text to `into`, parented to `owner`, and registers each in a new
// exclusive group with its index as id. N comes from the array, so the count always follows the
// table. For the name "percentMode" the buttons are named percentMode0 to percentMode4.
template <std::size_t N>
QButtonGroup* addRadioGroup(QWidget* owner, QVBoxLayout* into, const char* const (&texts)[N], const QString& name) {
  auto* group = new QButtonGroup(owner);
  for (std::size_t i = 0; i < N; ++i) {
    auto* radio = new QRadioButton(QString::fromUtf8(texts[i]), owner);
    radio->setObjectName(name + QString::number(i));
    group->addButton(radio, static_cast<int>(i));
    into->addWidget(radio);
  }
  return group;
}

// Checks the button with this id; an id with no button, such as a stored value out of range,
// leaves the group with nothing checked.
void check(QButtonGroup* group, int id) {
  if (auto* button = group->button(id)) button->setChecked(true);
}

}  // namespace

CCalculatorvsAddingMachinePP::CCalculatorvsAddingMachinePP(const CalculatorOptions& options, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("CCalculatorvsAddingMachinePP"));
  auto* layout = new QVBoxLayout(this);

  auto* emulationBox = new QGroupBox(this);
  auto* emulationLayout = new QVBoxLayout(emulationBox);
  emulation_ = addRadioGroup(emulationBox, emulationLayout, kEmulationTexts, QStringLiteral("emulation"));
  auto* emulationInfo = new QPushButton(QStringLiteral("Info about Emulation Modes"), emulationBox);
  emulationLayout->addWidget(emulationInfo);
  layout->addWidget(emulationBox);

  auto* percentBox = new QGroupBox(this);
  auto* percentLayout = new QVBoxLayout(percentBox);
  percentMode_ = addRadioGroup(percentBox, percentLayout, kPercentTexts, QStringLiteral("percentMode"));
  layout->addWidget(percentBox);

  auto* tapeBox = new QGroupBox(this);
  auto* tapeLayout = new QVBoxLayout(tapeBox);
  tapeSizeAction_ = addRadioGroup(tapeBox, tapeLayout, kTapeSizeTexts, QStringLiteral("tapeSizeAction"));
  tapeOnly_ = new QCheckBox(QStringLiteral("Display ONLY tape region (press ESC to display keypad again)"), tapeBox);
  tapeOnly_->setObjectName(QStringLiteral("tapeOnly"));
  tapeLayout->addWidget(tapeOnly_);
  layout->addWidget(tapeBox);

  // The caption is long: a word-wrapped label inside the button keeps the sheet narrow.
  const QString cashRegisterText = QStringLiteral(
      "Click here to go to VemoPos: a fully functioal point-of-sale device designed to mimic a standard cash "
      "register");
  // The label is a child laid out inside the button and ignores the mouse, so clicks on the text
  // still reach the button. The accessible name carries the caption, which the button itself
  // lacks.
  auto* cashRegister = new QPushButton(this);
  cashRegister->setObjectName(QStringLiteral("cashRegister"));
  cashRegister->setAccessibleName(cashRegisterText);
  auto* caption = new QLabel(cashRegisterText, cashRegister);
  caption->setWordWrap(true);
  caption->setAlignment(Qt::AlignCenter);
  caption->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* captionLayout = new QVBoxLayout(cashRegister);
  captionLayout->setContentsMargins(8, 4, 8, 4);
  captionLayout->addWidget(caption);
  // Leaves room for two wrapped lines plus the 4+4 margins and 4 pixels more; with a 16-pixel line
  // spacing the minimum is 44.
  cashRegister->setMinimumHeight(2 * caption->fontMetrics().lineSpacing() + 12);
  layout->addWidget(cashRegister);

  auto* keypadLabel = new QLabel(QStringLiteral("Select Canon USB keyboard Input:"), this);
  layout->addWidget(keypadLabel);
  keypadModel_ = new QComboBox(this);
  keypadLabel->setBuddy(keypadModel_);
  keypadModel_->setObjectName(QStringLiteral("keypadModel"));
  for (const char* model : kKeypadModels) keypadModel_->addItem(QString::fromUtf8(model));
  layout->addWidget(keypadModel_);
  layout->addStretch(1);

  // Runs after the layout exists and before connect(), so setting the start state triggers no
  // handler.
  check(emulation_, options.emulation);
  check(percentMode_, options.percentMode);
  // The page always opens on "No change": a size action is a one-off request.
  check(tapeSizeAction_, static_cast<int>(TapeSizeAction::NoChange));
  tapeOnly_->setChecked(options.tapeOnly);
  keypadModel_->setCurrentIndex(options.keypadModel);

  connect(emulationInfo, &QPushButton::clicked, this, [this] { showInfoDialog(this, InfoTopic::EmulationModes); });
  connect(cashRegister, &QPushButton::clicked, this, [] { startCashRegister(); });
  connect(emulation_, &QButtonGroup::idClicked, this, &CCalculatorvsAddingMachinePP::onEmulationChosen);
}

// Runs only on a user's click in the emulation group. When id 2 is picked and
// startSpreadsheetEngine() reports failure, the page shows the not-found message, and the radio
// button stays checked.
void CCalculatorvsAddingMachinePP::onEmulationChosen(int mode) {
  constexpr int kSpreadsheet = 2;
  if (mode == kSpreadsheet && !startSpreadsheetEngine()) showSpreadsheetNotFound(this);
}

// Writes every control back into `options`. Emulation and percent mode keep their previous value
// when checkedId() is -1, which happens when the constructor found no button for the stored id.
void CCalculatorvsAddingMachinePP::store(CalculatorOptions& options) const {
  options.emulation = emulation_->checkedId() < 0 ? options.emulation : emulation_->checkedId();
  options.percentMode = percentMode_->checkedId() < 0 ? options.percentMode : percentMode_->checkedId();
  // There is no guard here because the constructor always checks NoChange and clicks cannot empty
  // an exclusive group, so the id is 0 to 3.
  options.tapeSizeAction = static_cast<TapeSizeAction>(tapeSizeAction_->checkedId());
  options.tapeOnly = tapeOnly_->isChecked();
  options.keypadModel = keypadModel_->currentIndex();
}

}  // namespace zentivo::ui
