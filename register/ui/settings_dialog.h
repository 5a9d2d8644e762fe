#pragma once
// "VemoPOS Settings...": every programmable value of the register on one dialog. It
// works on a SettingsDialogModel; "Click here to save changes" hands the new settings
// to the saver (which writes the file and the engine) and closes when that succeeds.
#include <QDialog>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "register/register_choices.h"
#include "register/settings_dialog_model.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;
class QGroupBox;

namespace tolvarin::ui {

class CSettingsDlg : public QDialog {
  Q_OBJECT
 public:
  using Saver = std::function<std::optional<std::string>(const RegisterSettings&)>;

  CSettingsDlg(const RegisterSettings& fromFile, QWidget* parent = nullptr);
  void setSaver(Saver saver) { saver_ = std::move(saver); }

  SettingsDialogModel& model() { return model_; }
  // Fills every control from the model (after the model was changed directly).
  void showModel();
  void accept() override;

  // Training and the sales export folder (kept in tolvarin.ini, not in the settings file).
  void setChoices(const RegisterChoices& choices);
  RegisterChoices choices() const;
  // "Save programming..." and "Load programming..." without their file dialogs: the
  // message when the file cannot be written, or does not load whole (nothing changes then).
  std::optional<std::string> saveProgramming(const std::filesystem::path& file);
  std::optional<std::string> loadProgramming(const std::filesystem::path& file);
  QCheckBox* trainingBox() const { return training_; }

  // Named controls for tests and for reading the dialog back.
  QButtonGroup* operateModes() const { return operateModes_; }
  QTableWidget* departmentList() const { return departmentList_; }
  QTableWidget* pluList() const { return pluList_; }

 private:
  QGroupBox* programModeGroup();
  QGroupBox* decimalGroup();
  QGroupBox* taxGroup();
  QGroupBox* pluGroup();
  QGroupBox* dateGroup();
  QGroupBox* discountGroup();
  QGroupBox* passwordGroup();
  QGroupBox* registerGroup();
  QButtonGroup* radioGroup(QGroupBox* box, const QStringList& texts, std::int32_t& value);
  QLineEdit* boundEdit(const QString& name, std::string& text);
  void showLists();
  void report(const std::optional<std::string>& message);

  SettingsDialogModel model_;
  Saver saver_;
  QButtonGroup* operateModes_ = nullptr;
  QButtonGroup* decimals_ = nullptr;
  QButtonGroup* taxSystems_ = nullptr;
  QButtonGroup* dateModes_ = nullptr;
  QButtonGroup* zeroPrice_ = nullptr;
  QButtonGroup* priceStatus_ = nullptr;
  QComboBox* department_ = nullptr;
  QComboBox* taxStatus_ = nullptr;
  QComboBox* pluDepartment_ = nullptr;
  QTableWidget* departmentList_ = nullptr;
  QTableWidget* pluList_ = nullptr;
  std::vector<std::pair<QLineEdit*, std::string*>> edits_;
  QCheckBox* training_ = nullptr;
  QLineEdit* salesFolder_ = nullptr;
};

}  // namespace tolvarin::ui
