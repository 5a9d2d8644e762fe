// The options sheet from the calculator window: filling the copy, taking it back on
// "OK", and the tape window sizes it asks for.
#include <QScreen>
#include <QTabWidget>

#include "settings/calculator_settings.h"
#include "settings/settings_files.h"
#include "ui/app/message_box.h"
#include "window_kit/qt_text.h"
#include "ui/calculator_window.h"
#include "ui/voice/voice_readback.h"
#include "ui/keypad/keypad_widget.h"
#include "ui/options/option_property_sheet.h"
#include "ui/tape/tape_window.h"
#include "ui/voice/voice.h"

namespace zentivo::ui {

CalculatorOptions CCalculatorWindow::currentOptions() const {
  CalculatorOptions options;
  options.emulation = profile_.emulation;
  options.percentMode = profile_.percentMode;
  options.tapeOnly = tapeOnly_;
  options.keypadModel = profile_.keypadModel;
  options.numbering = profile_.lineNumbers != 0;
  options.average = profile_.average != 0;
  options.largeDisplay = profile_.largeDisplay != 0;
  options.statusBar = statusBar_;
  options.redHints = redHints_;
  options.hideSpecialKeys = profile_.hideSpecialButtons != 0;
  options.dontShowRepeat = profile_.dontShowRepeat != 0;
  options.voiceReadback = profile_.readBack != 0;
  options.useCanonCheck = profile_.keypadModel == 1;
  options.decimalPrecision = profile_.decimal;
  options.speechLanguage = readback_->language();
  options.keepTape = profile_.keepTape != 0;
  options.tapeFocus = tapeFocus_;
  options.roundingMode = profile_.round;
  options.activePage = profile_.optionsPageIndex;
  return options;
}

void CCalculatorWindow::openOptions() {
  COptionPropertySheet sheet(currentOptions(), settings::calculatorSettingPath(), this);
  // The voice page is where speech is set up: the engine starts while the user looks at it.
  const auto prepareVoiceOnItsPage = [this, &sheet] {
    if (sheet.showsVoicePage() && voice() != nullptr) voice()->prepare();
  };
  prepareVoiceOnItsPage();
  connect(sheet.tabs(), &QTabWidget::currentChanged, &sheet, prepareVoiceOnItsPage);
  const bool accepted = runModal(sheet) == QDialog::Accepted;
  profile_.optionsPageIndex = sheet.activePage();
  if (accepted) applyOptions(sheet.options());
  rememberLastScreen([this] { openOptions(); });
  setTapeFocus(tapeFocus_);
}

void CCalculatorWindow::applyOptions(const CalculatorOptions& options) {
  profile_.emulation = options.emulation;
  profile_.percentMode = options.percentMode;
  profile_.lineNumbers = options.numbering ? 1 : 0;
  profile_.average = options.average ? 1 : 0;
  profile_.largeDisplay = options.largeDisplay ? 1 : 0;
  profile_.dontShowRepeat = options.dontShowRepeat ? 1 : 0;
  profile_.hideSpecialButtons = options.hideSpecialKeys ? 1 : 0;
  profile_.readBack = options.voiceReadback ? 1 : 0;
  profile_.keypadModel = options.keypadModel;
  profile_.decimal = options.decimalPrecision;
  profile_.round = options.roundingMode;
  profile_.optionsPageIndex = options.activePage;
  redHints_ = options.redHints;
  profile_.displayRedHint = redHints_ ? 1 : 0;
  readback_->setLanguage(options.speechLanguage);
  profile_.keepTape = options.keepTape ? 1 : 0;
  engine_->setSettings(engineSettings());

  if (options.tapeSizeStep >= 0) resizeTapeToStep(options.tapeSizeStep);
  applyTapeSizeAction(options.tapeSizeAction);
  tape_->setLargeDisplayVisible(options.largeDisplay);
  setStatusBarVisible(options.statusBar);
  keypad_->setSpecialKeysHidden(options.hideSpecialKeys);
  if (!options.hideSpecialKeys) keypad_->setRedHintsVisible(redHints_);
  setTapeOnly(options.tapeOnly);

  settings::saveKeypadModel(profile_.keypadModel);
  if (std::string error; !settings::saveCalculatorSettings({options.decimalPrecision, options.speechLanguage}, &error))
    ui::showMessage(this, QStringLiteral("The precision and speech language could not be saved. ") + fromView(error) +
                              QLatin1Char('.'));
  refresh();
}

void CCalculatorWindow::resizeTapeToStep(int step) {
  const int side = 200 + 60 * std::clamp(step, 0, 4);
  tape_->resize(side, side);
  dockTape();
}

void CCalculatorWindow::applyTapeSizeAction(TapeSizeAction action) {
  if (action == TapeSizeAction::NoChange) return;
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect work = screen->availableGeometry();
  const int top = frameGeometry().bottom() + 1;
  const int freeHeight = std::max(0, work.bottom() - top);
  int height = freeHeight;
  if (action == TapeSizeAction::Reset) height = freeHeight * 2 / 3;
  if (action == TapeSizeAction::Increase) height = freeHeight * 3 / 4;
  tape_->resize(tape_->width(), std::max(tape_->minimumSizeHint().height(), height));
  dockTape();
}

}  // namespace zentivo::ui
