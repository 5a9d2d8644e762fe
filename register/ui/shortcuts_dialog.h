#pragma once
// "ShortCuts": the keyboard chart, the start-up check box, the examples list and the
// two buttons that switch the register to the examples' values and back. Each Help key
// press opens a new one; closing it puts the register's own values back.
#include <QDialog>
#include <QPointer>
#include <map>

#include "register/register_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace tolvarin::ui {

class CRegisterDlg;
class CExampleDlg;

class CShortcutsDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CShortcutsDlg(CRegisterDlg& keyPad);

  // Opens (or shows again) the example window of list entry 1..31; entry 0 does nothing.
  void chooseExample(int entry);
  CExampleDlg* exampleWindow(int entry) const;
  void useExampleValues();
  void useOwnValues();

  QCheckBox* startCheck() const { return startCheck_; }
  QLabel* firstTimeText() const { return firstTime_; }
  QComboBox* exampleList() const { return examples_; }
  QRadioButton* exampleValuesButton() const { return exampleValues_; }
  QRadioButton* ownValuesButton() const { return ownValues_; }

 public slots:
  // Esc closes the window as "Close" does, putting the register's values back.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void settingsConfirmed();
  // Its top-left at this window's bottom-left corner, moved up as far as the screen needs.
  void placeExample(CExampleDlg& window) const;

  CRegisterDlg& keyPad_;
  RegisterSettings own_;  // the register's values when this window opened
  QCheckBox* startCheck_;
  QLabel* firstTime_;
  QComboBox* examples_;
  QRadioButton* exampleValues_;
  QRadioButton* ownValues_;
  std::map<int, QPointer<CExampleDlg>> exampleWindows_;
  bool trainingHeld_ = false;  // this window keeps the register in training
};

}  // namespace tolvarin::ui
