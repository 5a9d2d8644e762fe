#pragma once
// "Calculator Options": the tabbed sheet of the calculator's settings. It edits a copy;
// the window takes `options()` back only when the sheet closes with "OK".
#include <QDialog>
#include <filesystem>

#include "ui/options/calculator_options.h"

class QTabWidget;

namespace zentivo::ui {

class CCalculatorvsAddingMachinePP;
class CDisplaysPP;
class CTaxInfoPP;

class COptionPropertySheet : public QDialog {
  Q_OBJECT
 public:
  COptionPropertySheet(const CalculatorOptions& options, const std::filesystem::path& settingsFile,
                       QWidget* parent = nullptr);

  // The edited copy; meaningful after "OK".
  const CalculatorOptions& options() const { return options_; }
  // The page shown when the sheet closed, remembered either way.
  int activePage() const;
  // The "Display and Voice" page is the one shown.
  bool showsVoicePage() const;

  QTabWidget* tabs() const { return tabs_; }
  CTaxInfoPP* taxPage() const { return taxPage_; }

  void accept() override;

 private:
  CalculatorOptions options_;
  QTabWidget* tabs_;
  CCalculatorvsAddingMachinePP* modesPage_;
  CDisplaysPP* displaysPage_;
  CTaxInfoPP* taxPage_;
};

}  // namespace zentivo::ui
