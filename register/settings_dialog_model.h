#pragma once
// The settings dialog's working copy: what its radios, combos, edit fields and lists
// hold, and what its buttons do. The window binds its controls to these members; OK
// gives back the new settings, which the caller writes to the file and hands to the
// engine. Cancel is simply dropping the model.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "register/register_settings.h"

namespace tolvarin {

struct DepartmentRowText {
  std::string tax;    // "notax" .. "tax1, tax2, tax3 and tax4"
  std::string price;  // the preset price in amount formatting
};

struct PluRowText {
  std::string price;
  std::string status;      // "Fix" or "Opene"
  std::string department;  // "1".."8"
};

class SettingsDialogModel {
 public:
  // From the settings block read from the file over the dialog's defaults.
  explicit SettingsDialogModel(const RegisterSettings& fromFile);

  // Radios, each holding the value it selects.
  std::int32_t operateMode;  // 0..3
  std::int32_t decimals;     // 0..3
  std::int32_t taxSystem;    // 0..2
  std::int32_t dateMode;     // 0..1
  std::int32_t zeroPriceRule;  // 0..1

  // Edit fields, as typed.
  std::array<std::string, kTaxCount> taxRateFields;
  std::string discountRateField;
  std::array<std::string, kClerkCount> clerkPasswordFields;
  std::string managerPasswordField;

  // The department group: combo indexes (department 0..7, status 0..14, -1 for no
  // selection) and the preset price field.
  int departmentChoice = 0;
  int taxStatusChoice = 0;
  std::string presetPriceField;

  // The PLU group.
  std::string pluNumberField = "1";
  std::string pluPriceField;
  bool fixedPrice = true;
  int pluDepartmentChoice = 0;  // 0..7

  const std::array<DepartmentRowText, kDepartmentCount>& departmentRows() const { return departmentRows_; }
  // Rows for PLUs 1..99, index 0 being PLU 1.
  const std::vector<PluRowText>& pluRows() const { return pluRows_; }
  const RegisterSettings& workingCopy() const { return values_; }

  // "Click here to enter changed setting". An empty preset field means no preset (-1).
  // Returns the message when the field is not a whole number (nothing changes then).
  std::optional<std::string> enterDepartment();
  // A click on department row 0..7.
  void selectDepartmentRow(int row);
  // "Clear all department tax".
  void clearAllDepartments();

  // "Click here to enter your input". PLU numbers outside 1..99 are refused.
  std::optional<std::string> enterPlu();
  // The spin control: adds the step, keeping "Num" within 1..99.
  void spinPluNumber(int step);
  // A click on PLU row 0..98.
  void selectPluRow(int row);
  // "Clear all PLU prices".
  void clearAllPlu();

  // "Click here to save changes": the settings, or the message of the first edit field
  // that does not hold a whole number.
  std::variant<RegisterSettings, std::string> accept() const;

 private:
  void showDepartmentRow(int department);
  void showPluRow(int plu);
  std::string priceText(std::int32_t price) const;
  // Empty for no preset (-1).
  std::string presetText(std::int32_t preset) const;

  RegisterSettings values_;
  std::array<DepartmentRowText, kDepartmentCount> departmentRows_{};
  std::vector<PluRowText> pluRows_;
};

// The radio a stored value selects: unknown values fall back to the usual choice.
std::int32_t operateModeRadio(std::int32_t operateMode);
std::int32_t taxSystemRadio(std::int32_t taxSystem);
std::int32_t decimalsRadio(std::int32_t decimals);
std::int32_t dateModeRadio(std::int32_t dateMode);
std::int32_t zeroPriceRadio(std::int32_t zeroPriceRule);

}  // namespace tolvarin
