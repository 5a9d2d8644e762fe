/*
 * Holds the settings dialog's state as bound control values plus a working copy of the settings.
 * The constructor turns stored values into radio choices and field text, and shows rows only for
 * programmed departments and PLUs. The department and PLU buttons check their fields and write
 * into the working copy, then redraw the affected row. accept reads the remaining edit fields over
 * a copy of the working copy and normalises the radios once more, so a bad field leaves the model
 * unchanged.
 */
#include "register/settings_dialog_model.h"

#include <algorithm>

#include "register/money.h"
#include "register/tax_status.h"
#include "register/whole_number_field.h"

namespace tolvarin {
namespace {

// An empty string counts as blank, and so does one holding only spaces and tabs.
bool isBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// Keeps value only when it is one of own; otherwise gives the default.
std::int32_t oneOf(std::int32_t value, std::initializer_list<std::int32_t> own, std::int32_t otherwise) {
  return std::find(own.begin(), own.end(), value) != own.end() ? value : otherwise;
}

}  // namespace

// 1 needs no entry because it is the fallback; a damaged 7 also shows as receipt mode.
std::int32_t operateModeRadio(std::int32_t mode) { return oneOf(mode, {0, 2, 3}, kReceiptMode); }
std::int32_t taxSystemRadio(std::int32_t system) { return oneOf(system, {kUsaTax, kVatTax}, kCanadianTax); }
// A stored 9 selects the 2-decimals radio.
std::int32_t decimalsRadio(std::int32_t decimals) { return oneOf(decimals, {0, 1, 3}, 2); }
std::int32_t dateModeRadio(std::int32_t mode) { return oneOf(mode, {1}, 0); }
std::int32_t zeroPriceRadio(std::int32_t rule) { return oneOf(rule, {1}, 0); }

SettingsDialogModel::SettingsDialogModel(const RegisterSettings& fromFile)
    : operateMode(operateModeRadio(fromFile.operateMode)),
      decimals(decimalsRadio(fromFile.decimals)),
      taxSystem(taxSystemRadio(fromFile.taxSystem)),
      dateMode(dateModeRadio(fromFile.dateMode)),
      zeroPriceRule(zeroPriceRadio(fromFile.zeroPriceRule)),
      discountRateField(std::to_string(fromFile.discountRate)),
      managerPasswordField(std::to_string(fromFile.managerPassword)),
      values_(fromFile),
      pluRows_(kPluCount) {
  // The fields show the stored numbers unformatted, so a damaged value appears as it stands.
  for (std::size_t k = 0; k < taxRateFields.size(); ++k) taxRateFields[k] = std::to_string(fromFile.taxRates[k]);
  for (std::size_t c = 0; c < clerkPasswordFields.size(); ++c) {
    clerkPasswordFields[c] = std::to_string(fromFile.clerkPasswords[c]);
  }
  for (int department = 1; department <= kDepartmentCount; ++department) {
    const auto index = static_cast<std::size_t>(department - 1);
    // A programmed department without a preset is shown too: its row would otherwise
    // look unprogrammed.
    if (values_.departmentPreset[index] != kNotProgrammed || isTaxStatus(values_.departmentStatus[index])) {
      showDepartmentRow(department);
    }
  }
  for (int plu = 1; plu <= kPluCount; ++plu) {
    // PLUs whose price is -1 keep an empty row.
    if (values_.plu[static_cast<std::size_t>(plu)].price != kNotProgrammed) showPluRow(plu);
  }
}

std::string SettingsDialogModel::priceText(std::int32_t price) const { return formatAmount(price, values_.decimals); }

void SettingsDialogModel::showDepartmentRow(int department) {
  const auto index = static_cast<std::size_t>(department - 1);
  departmentRows_[index] = {std::string(taxStatusText(values_.departmentStatus[index])),
                            presetText(values_.departmentPreset[index])};
}

void SettingsDialogModel::showPluRow(int plu) {
  const PluEntry& entry = values_.plu[static_cast<std::size_t>(plu)];
  // Only priceStatus 1 shows as open; any other number shows "Fix".
  pluRows_[static_cast<std::size_t>(plu - 1)] = {priceText(entry.price), entry.priceStatus == 1 ? "Opene" : "Fix",
                                                 std::to_string(entry.department)};
}

std::string SettingsDialogModel::presetText(std::int32_t preset) const {
  return preset == kNotProgrammed ? std::string() : priceText(preset);
}

std::optional<std::string> SettingsDialogModel::enterDepartment() {
  // An empty field is no preset: the department then takes only keyed amounts.
  const FieldValue preset =
      isBlank(presetPriceField) ? FieldValue{kNotProgrammed, {}} : readWholeNumber(presetPriceField);
  // A bad number returns before anything is stored, so neither the row nor the working copy
  // changes.
  if (!preset.value) return preset.message;
  // A combo index of -1 or past the end is clamped, so it picks department 1 or 8.
  const int department = std::clamp(departmentChoice, 0, kDepartmentCount - 1) + 1;
  const auto index = static_cast<std::size_t>(department - 1);
  // No status chosen leaves the department not programmed.
  values_.departmentStatus[index] = isTaxStatus(taxStatusChoice) ? taxStatusChoice : kNotProgrammed;
  // The preset is stored even when the status leaves the department unprogrammed.
  values_.departmentPreset[index] = *preset.value;
  showDepartmentRow(department);
  return std::nullopt;
}

void SettingsDialogModel::selectDepartmentRow(int row) {
  if (row < 0 || row >= kDepartmentCount) return;
  const auto index = static_cast<std::size_t>(row);
  departmentChoice = row;
  // -1 clears the status combo for a department with no tax status.
  taxStatusChoice = isTaxStatus(values_.departmentStatus[index]) ? values_.departmentStatus[index] : -1;
  const std::int32_t preset = values_.departmentPreset[index];
  // Shows the raw number, so a preset shown as formatted in the row appears here without the
  // decimal point.
  presetPriceField = preset == kNotProgrammed ? std::string() : std::to_string(preset);
}

void SettingsDialogModel::clearAllDepartments() {
  departmentChoice = 0;
  // Unlike an unprogrammed row selection, the status combo goes back to its first entry, not to
  // -1.
  taxStatusChoice = 0;
  departmentRows_ = {};
  values_.departmentStatus.fill(kNotProgrammed);
  values_.departmentPreset.fill(kNotProgrammed);
}

std::optional<std::string> SettingsDialogModel::enterPlu() {
  // The number is checked before the price, so a bad number gives its message even when the price
  // is bad too.
  const FieldValue number = readWholeNumberInRange(pluNumberField, 1, kPluCount);
  if (!number.value) return number.message;
  const FieldValue price = readWholeNumber(pluPriceField);
  if (!price.value) return price.message;
  const int plu = *number.value;
  // An unchecked fixed-price box stores priceStatus 1, which means open.
  values_.plu[static_cast<std::size_t>(plu)] = {std::clamp(pluDepartmentChoice, 0, kDepartmentCount - 1) + 1,
                                                fixedPrice ? 0 : 1, *price.value};
  showPluRow(plu);
  return std::nullopt;
}

void SettingsDialogModel::spinPluNumber(int step) {
  // Unreadable text counts as 1, so "abc" spun by +1 gives "2", and "99" spun by +1 stays "99".
  const std::int64_t current = parseWholeNumber(pluNumberField).value_or(1);
  pluNumberField = std::to_string(std::clamp<std::int64_t>(current + step, 1, kPluCount));
}

void SettingsDialogModel::selectPluRow(int row) {
  if (row < 0 || row >= kPluCount) return;
  const PluEntry& entry = values_.plu[static_cast<std::size_t>(row + 1)];
  pluNumberField = std::to_string(row + 1);
  // Shows -1 for an unprogrammed PLU.
  pluPriceField = std::to_string(entry.price);
  fixedPrice = entry.priceStatus != 1;
  // A damaged department such as 0 or 12 selects the first or last combo entry.
  pluDepartmentChoice = std::clamp(entry.department - 1, 0, kDepartmentCount - 1);
}

void SettingsDialogModel::clearAllPlu() {
  pluNumberField = "1";
  pluPriceField = "0";
  pluDepartmentChoice = 0;
  pluRows_.assign(kPluCount, PluRowText{});
  // Only prices are reset; each entry's department and price status stay as they were.
  for (PluEntry& entry : values_.plu) entry.price = kNotProgrammed;
}

std::variant<RegisterSettings, std::string> SettingsDialogModel::accept() const {
  // Starts from the working copy, so the departments and PLUs entered before OK are included.
  RegisterSettings settings = values_;
  struct BoundField {
    const std::string& text;
    std::int32_t& value;
  };
  // Read in this order; the first field that fails gives the message.
  const std::vector<BoundField> fields{
      {taxRateFields[0], settings.taxRates[0]},
      {taxRateFields[1], settings.taxRates[1]},
      {taxRateFields[2], settings.taxRates[2]},
      {taxRateFields[3], settings.taxRates[3]},
      {discountRateField, settings.discountRate},
      {clerkPasswordFields[0], settings.clerkPasswords[0]},
      {clerkPasswordFields[1], settings.clerkPasswords[1]},
      {clerkPasswordFields[2], settings.clerkPasswords[2]},
      {clerkPasswordFields[3], settings.clerkPasswords[3]},
      {managerPasswordField, settings.managerPassword},
  };
  for (const BoundField& field : fields) {
    const FieldValue read = readWholeNumber(field.text);
    if (!read.value) return read.message;
    // Writes through the reference into the local copy, not into values_.
    field.value = *read.value;
  }
  // The radios are passed through the fallbacks again, so a member set out of range still saves as
  // a valid choice.
  settings.operateMode = operateModeRadio(operateMode);
  settings.decimals = decimalsRadio(decimals);
  settings.taxSystem = taxSystemRadio(taxSystem);
  settings.dateMode = dateModeRadio(dateMode);
  settings.zeroPriceRule = zeroPriceRadio(zeroPriceRule);
  return settings;
}

}  // namespace tolvarin
