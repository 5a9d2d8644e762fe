#pragma once
// Options page "Display and Voice": numbering, average, display and hint switches,
// voice readback, decimal precision, tape size and speech language.
#include <QWidget>

#include "ui/options/calculator_options.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace zentivo::ui {

class CDisplaysPP : public QWidget {
  Q_OBJECT
 public:
  explicit CDisplaysPP(const CalculatorOptions& options, QWidget* parent = nullptr);
  void store(CalculatorOptions& options) const;

 private:
  QCheckBox* addCheck(const QString& text, const QString& name, bool checked);
  // "Install speak engine": how to install the desktop's speech engine and voices;
  // nothing is downloaded or run from here.
  void showSpeechInstallInstructions();

  QRadioButton* numberingOn_;
  QCheckBox* average_;
  QCheckBox* largeDisplay_;
  QCheckBox* statusBar_;
  QCheckBox* redHints_;
  QCheckBox* hideSpecialKeys_;
  QCheckBox* dontShowRepeat_;
  QCheckBox* voiceReadback_;
  QCheckBox* useCanon_;
  QComboBox* decimalPrecision_;
  QComboBox* tapeSize_;
  QComboBox* speechLanguage_;
  QCheckBox* keepTape_;
  int chosenTapeSize_ = -1;  // the tape is resized on "OK" only when an item was chosen
};

}  // namespace zentivo::ui
