/*
 * Builds the "Display and Voice" options page from a CalculatorOptions copy and copies its state
 * back through store(). The switches are check boxes made by addCheck plus one pair of radio
 * buttons, all read back directly. The three lists map their current index or item data onto
 * stored numbers. Stored values out of range are shown as a default item or, for the speech
 * language, as an extra item, so an unknown language survives a round trip. The tape size is
 * written back only when the user picked an item, which chosenTapeSize_ tracks.
 */
#include "ui/options/displays_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "ui/options/info_dialogs.h"

namespace zentivo::ui {
namespace {

// The item index is the stored decimalPrecision: index 0 is floating, and index 3 shows "2"
// decimals.
constexpr const char* kPrecisionTexts[] = {"Default", "0", "1", "2", "3", "4", "5"};

// Pairs a list caption with the numeric language identifier stored in speechLanguage, kept as item
// data.
struct SpeechLanguage {
  const char* name;
  int identifier;
};
// English first; identifiers are the language numbers the settings file stores.
constexpr std::array kSpeechLanguages{
    SpeechLanguage{"English", 1033},  SpeechLanguage{"German", 1031},   SpeechLanguage{"French", 1036},
    SpeechLanguage{"Spanish", 3082},  SpeechLanguage{"Italian", 1040},  SpeechLanguage{"Dutch", 1043},
    SpeechLanguage{"Portuguese (Brazil)", 1046}, SpeechLanguage{"Japanese", 1041},
    SpeechLanguage{"Korean", 1042},   SpeechLanguage{"Russian", 1049},  SpeechLanguage{"Chinese (Simplified)", 2052},
};

}  // namespace

// Creates a check box parented to the page with its start state; the caller places it in a layout,
// so one loop sets the order on the page.
QCheckBox* CDisplaysPP::addCheck(const QString& text, const QString& name, bool checked) {
  auto* box = new QCheckBox(text, this);
  box->setObjectName(name);
  box->setChecked(checked);
  return box;
}

CDisplaysPP::CDisplaysPP(const CalculatorOptions& options, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CDisplaysPP"));
  auto* layout = new QVBoxLayout(this);

  // Both radio buttons have the page as parent, and they are its only radio buttons, so
  // auto-exclusivity makes them a pair; store() reads only numberingOn_.
  auto* numbering = new QHBoxLayout;
  auto* numberingOff = new QRadioButton(QStringLiteral("Numbering off"), this);
  numberingOn_ = new QRadioButton(QStringLiteral("Numbering on"), this);
  numberingOn_->setObjectName(QStringLiteral("numberingOn"));
  numberingOff->setChecked(!options.numbering);
  numberingOn_->setChecked(options.numbering);
  numbering->addWidget(numberingOff);
  numbering->addWidget(numberingOn_);
  numbering->addStretch(1);
  layout->addLayout(numbering);

  average_ = addCheck(QStringLiteral("Provide average result with total"), QStringLiteral("average"), options.average);
  largeDisplay_ = addCheck(QStringLiteral("Large Display"), QStringLiteral("largeDisplay"), options.largeDisplay);
  statusBar_ = addCheck(QStringLiteral("Display Status Bar"), QStringLiteral("statusBar"), options.statusBar);
  redHints_ = addCheck(QStringLiteral("Display function key red hints"), QStringLiteral("redHints"), options.redHints);
  hideSpecialKeys_ = addCheck(QStringLiteral("Don't display special function (eg, Margin, Sell, etc) keys"),
                              QStringLiteral("hideSpecialKeys"), options.hideSpecialKeys);
  dontShowRepeat_ = addCheck(QStringLiteral("Don't print \"(repeat)\" message"), QStringLiteral("dontShowRepeat"),
                             options.dontShowRepeat);
  voiceReadback_ = addCheck(QStringLiteral("Voice readback after entering a number"), QStringLiteral("voiceReadback"),
                            options.voiceReadback);
  useCanon_ = addCheck(QStringLiteral("Use Canon LS-120TKII Calculator"), QStringLiteral("useCanon"), options.useCanonCheck);
  // This loop gives the on-page order of the check boxes, and keepTape_ is placed alone after
  // them.
  for (QCheckBox* box : {average_, largeDisplay_, statusBar_, redHints_, hideSpecialKeys_, dontShowRepeat_,
                         voiceReadback_, useCanon_})
    layout->addWidget(box);
  keepTape_ = addCheck(QStringLiteral("Keep the tape between runs"), QStringLiteral("keepTape"), options.keepTape);
  layout->addWidget(keepTape_);

  auto* lists = new QFormLayout;
  decimalPrecision_ = new QComboBox(this);
  decimalPrecision_->setObjectName(QStringLiteral("decimalPrecision"));
  for (const char* text : kPrecisionTexts) decimalPrecision_->addItem(QString::fromLatin1(text));
  // Stored values outside 0 to 6 show "Default", and store() then writes index 0, so such a value
  // is replaced on "OK".
  decimalPrecision_->setCurrentIndex(options.decimalPrecision >= 0 && options.decimalPrecision <= 6 ? options.decimalPrecision : 0);
  lists->addRow(QStringLiteral("Decimal Precision"), decimalPrecision_);

  tapeSize_ = new QComboBox(this);
  tapeSize_->setObjectName(QStringLiteral("tapeSize"));
  // Items "1" to "5" sit at indices 0 to 4, matching tapeSizeStep's range.
  for (int step = 1; step <= 5; ++step) tapeSize_->addItem(QString::number(step));
  // A -1 (no step chosen yet) shows "1", but the index alone is never stored.
  tapeSize_->setCurrentIndex(options.tapeSizeStep >= 0 ? options.tapeSizeStep : 0);
  lists->addRow(QStringLiteral("Tape Size"), tapeSize_);

  speechLanguage_ = new QComboBox(this);
  speechLanguage_->setObjectName(QStringLiteral("speechLanguage"));
  for (const auto& language : kSpeechLanguages)
    speechLanguage_->addItem(QString::fromLatin1(language.name), language.identifier);
  // Looks the stored identifier up in the item data, not in the captions.
  const int languageIndex = speechLanguage_->findData(options.speechLanguage);
  // An identifier not in the table, such as 2057, is appended as item "2057" with itself as data
  // and then selected, so store() returns 2057 unchanged.
  if (languageIndex < 0) speechLanguage_->addItem(QString::number(options.speechLanguage), options.speechLanguage);
  speechLanguage_->setCurrentIndex(languageIndex < 0 ? speechLanguage_->count() - 1 : languageIndex);
  lists->addRow(QStringLiteral("Select Speech Language:"), speechLanguage_);
  layout->addLayout(lists);

  auto* buttons = new QHBoxLayout;
  auto* installSpeech = new QPushButton(QStringLiteral("Install speak engine"), this);
  auto* tapeInfo = new QPushButton(QStringLiteral("Information about Editing Tape"), this);
  buttons->addWidget(installSpeech);
  buttons->addWidget(tapeInfo);
  layout->addLayout(buttons);
  layout->addStretch(1);

  connect(tapeInfo, &QPushButton::clicked, this, [this] { showInfoDialog(this, InfoTopic::EditingTape); });
  connect(installSpeech, &QPushButton::clicked, this, [this] { showSpeechInstallInstructions(); });
  // activated fires only on a user's choice, not on the setCurrentIndex above, so chosenTapeSize_
  // stays -1 unless the user picks an item, even the one already shown.
  connect(tapeSize_, &QComboBox::activated, this, [this](int step) { chosenTapeSize_ = step; });
}

// Modal and on the stack, it returns when the box is closed; the selectable text lets the user
// copy the command.
void CDisplaysPP::showSpeechInstallInstructions() {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Install speak engine"),
                  QStringLiteral("Zentivo speaks through the desktop's speech engine: speech-dispatcher with "
                                 "the espeak-ng voices (or flite, English only)."),
                  QMessageBox::Close, this);
  box.setObjectName(QStringLiteral("speechInstallInstructions"));
  box.setInformativeText(QStringLiteral(
      "To install it with the voices of every language in the list, run in a terminal:\n\n"
      "sudo apt install speech-dispatcher speech-dispatcher-espeak-ng espeak-ng-data "
      "qt6-speech-speechd-plugin\n\n"
      "Then start Zentivo again. Sound goes to the desktop's sound server (PulseAudio or PipeWire)."));
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.exec();
}

// Copies every control into `options` and leaves the fields of the other pages untouched.
void CDisplaysPP::store(CalculatorOptions& options) const {
  options.numbering = numberingOn_->isChecked();
  options.average = average_->isChecked();
  options.largeDisplay = largeDisplay_->isChecked();
  options.statusBar = statusBar_->isChecked();
  options.redHints = redHints_->isChecked();
  options.hideSpecialKeys = hideSpecialKeys_->isChecked();
  options.dontShowRepeat = dontShowRepeat_->isChecked();
  options.voiceReadback = voiceReadback_->isChecked();
  options.useCanonCheck = useCanon_->isChecked();
  options.decimalPrecision = decimalPrecision_->currentIndex();
  // Without a user choice the stored step is kept, so a -1 stays -1.
  if (chosenTapeSize_ >= 0) options.tapeSizeStep = chosenTapeSize_;
  // Reads the item data, so the identifier is stored, not the caption.
  options.speechLanguage = speechLanguage_->currentData().toInt();
  options.keepTape = keepTape_->isChecked();
}

}  // namespace zentivo::ui
