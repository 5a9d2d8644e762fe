/*
 * Exercises the register's dialog logic with no window: the password gate, the clerk logon, the
 * whole-number parser and SettingsDialogModel. The model copies stored RegisterSettings into
 * editable fields and radio choices. Its entry actions write into a working copy, and its list
 * rows are rebuilt from that copy. accept() reads every field back and returns a variant holding
 * either the new RegisterSettings or the first error text. The tests set fields directly, as a
 * user would type them, and then call the action that a button would trigger.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "register/master_code.h"
#include "register/password_gate.h"
#include "register/settings_dialog_model.h"
#include "register/whole_number_field.h"
#include "settings/suite_directory.h"

namespace tolvarin {
namespace {

TEST(RegisterPasswordGateTest, ManagerPasswordOrMasterCodeOpenTheSettings) {
  // 4321 is the manager password. The cases show that the default master code also opens the gate.
  const PasswordGate gate(4321, kDefaultMasterCode);
  // The password field starts blank, so no digits are prefilled.
  EXPECT_EQ(PasswordGate::initialFieldText(), "");
  struct Case {
    const char* typed;
    bool accepted;
    const char* message;
  };
  // Text that is not a number from 1000 to 9999 gets the range message before any comparison, so
  // "1234" is the only case refused for being the wrong password. Spaces around the digits are
  // tolerated.
  const Case cases[] = {
      {"4321", true, ""},
      {"5807", true, ""},
      {" 5807 ", true, ""},
      {"1234", false, "The password is not correct"},
      {"999", false, "Please enter an integer between 1000 and 9999."},
      {"10000", false, "Please enter an integer between 1000 and 9999."},
      {"", false, "Please enter an integer between 1000 and 9999."},
      {"58o7", false, "Please enter an integer between 1000 and 9999."},
  };
  for (const Case& c : cases) {
    const PasswordCheck check = gate.check(c.typed);
    EXPECT_EQ(check.accepted, c.accepted) << c.typed;
    EXPECT_EQ(check.message, c.message) << c.typed;
  }
}

// The master code is read from a per-user ini file in the suite directory.
TEST(RegisterPasswordGateTest, MasterCodeComesFromThePerUserSetting) {
  const auto ini = zentivo::settings::suiteDirectory() / "master_code_test.ini";
  std::filesystem::create_directories(ini.parent_path());
  // Removing the file first shows that a missing file gives the default code, 5807.
  std::filesystem::remove(ini);
  EXPECT_EQ(readMasterCode(ini), 5807);
  // The file uses a [Settings] section and CRLF line endings.
  std::ofstream(ini) << "[Settings]\r\nMasterCode=2468\r\n";
  EXPECT_EQ(readMasterCode(ini), 2468);
  // Once the file names another code, 5807 no longer opens the gate.
  EXPECT_FALSE(PasswordGate(4321, readMasterCode(ini)).check("5807").accepted);
}

TEST(RegisterClerkLogonTest, ThePasswordMustBeTheSelectedClerks) {
  // One password per clerk. Clerks are numbered from 1, and clerk 1 is selected at the start.
  ClerkLogon logon({1111, 2222, 3333, 4444});
  EXPECT_EQ(logon.selectedClerk(), 1);
  EXPECT_TRUE(logon.check("1111").accepted);
  logon.selectClerk(3);
  EXPECT_EQ(logon.check("1111").message, "The password is not correct");
  EXPECT_TRUE(logon.check("3333").accepted);
  // Clerk 5 has no password in the list, so the selection is ignored and clerk 3 stays selected.
  logon.selectClerk(5);
  EXPECT_EQ(logon.selectedClerk(), 3);
}

TEST(RegisterWholeNumberFieldTest, OnlyWholeNumbersWithinThirtyTwoBits) {
  EXPECT_EQ(parseWholeNumber("-42"), -42);
  EXPECT_EQ(parseWholeNumber("+7"), 7);
  // Leading blanks are allowed, and the largest 32-bit value is accepted.
  EXPECT_EQ(parseWholeNumber(" 2147483647"), 2147483647);
  // One past the 32-bit maximum is refused, as are blanks, fractions, a doubled sign, trailing
  // letters and hex.
  for (const char* bad : {"", " ", "1.5", "2147483648", "12a", "--1", "0x10"}) {
    EXPECT_FALSE(parseWholeNumber(bad)) << bad;
  }
}

TEST(RegisterSettingsDialogTest, UnknownStoredValuesSelectTheUsualRadios) {
  RegisterSettings stored;
  stored.operateMode = 7;
  stored.taxSystem = -2;
  stored.decimals = 2;
  stored.dateMode = 9;
  stored.zeroPriceRule = 3;
  // Stored values that match no radio button fall back to the usual choice: receipt mode, Canadian
  // tax, the first date mode and the first zero-price rule.
  const SettingsDialogModel model(stored);
  EXPECT_EQ(model.operateMode, kReceiptMode);
  EXPECT_EQ(model.taxSystem, kCanadianTax);
  EXPECT_EQ(model.decimals, 2);
  EXPECT_EQ(model.dateMode, 0);
  EXPECT_EQ(model.zeroPriceRule, 0);
  // accept() writes the fallback choices back, so the unknown stored values 7 and -2 do not
  // survive.
  const auto accepted = std::get<RegisterSettings>(model.accept());
  EXPECT_EQ(accepted.operateMode, kReceiptMode);
  EXPECT_EQ(accepted.taxSystem, kCanadianTax);
}

TEST(RegisterSettingsDialogTest, ListsShowProgrammedRowsFromTheFile) {
  RegisterSettings stored;
  stored.departmentStatus[1] = 6;
  stored.departmentPreset[1] = 1250;
  stored.departmentStatus[2] = 1;  // programmed without a preset: its tax, the price empty
  stored.departmentPreset[3] = -1;  // not programmed: row left empty
  // PLU numbers start at 1 while list rows start at 0, so PLU 4 appears in row 3.
  stored.plu[4] = {3, 1, 99};
  const SettingsDialogModel model(stored);
  EXPECT_EQ(model.departmentRows()[1].tax, "tax1 and tax3");
  // With two decimals, the preset 1250 is shown as "12.50".
  EXPECT_EQ(model.departmentRows()[1].price, "12.50");
  EXPECT_EQ(model.departmentRows()[2].tax, "tax1");
  EXPECT_EQ(model.departmentRows()[2].price, "");
  EXPECT_EQ(model.departmentRows()[3].tax, "");
  // A price of 99 is shown as "0.99", and the entry's first field, 3, fills the department column.
  EXPECT_EQ(model.pluRows()[3].price, "0.99");
  EXPECT_EQ(model.pluRows()[3].status, "Opene");
  EXPECT_EQ(model.pluRows()[3].department, "3");
  EXPECT_EQ(model.pluRows()[0].price, "");
}

TEST(RegisterSettingsDialogTest, DepartmentEntryRowClickAndClear) {
  SettingsDialogModel model{RegisterSettings{}};
  model.departmentChoice = 4;
  model.taxStatusChoice = 14;
  model.presetPriceField = "x";
  // A non-integer preset is refused with a message, and the working copy is left untouched.
  EXPECT_EQ(model.enterDepartment(), "Please enter an integer.");
  EXPECT_EQ(model.workingCopy().departmentStatus[4], kNotProgrammed);
  model.presetPriceField = "300";
  // No message means the entry was taken. Status 14 and preset 300 are written to department 4.
  EXPECT_FALSE(model.enterDepartment());
  EXPECT_EQ(model.workingCopy().departmentStatus[4], 14);
  EXPECT_EQ(model.workingCopy().departmentPreset[4], 300);
  EXPECT_EQ(model.departmentRows()[4].tax, "tax1, tax2, tax3 and tax4");

  // Clicking an unprogrammed row selects its department and sets the tax choice to -1, so no radio
  // button is selected.
  model.selectDepartmentRow(0);
  EXPECT_EQ(model.departmentChoice, 0);
  EXPECT_EQ(model.taxStatusChoice, -1);
  model.selectDepartmentRow(4);
  EXPECT_EQ(model.taxStatusChoice, 14);
  EXPECT_EQ(model.presetPriceField, "300");

  // Clearing resets both choices to 0 and marks every department as not programmed.
  model.clearAllDepartments();
  EXPECT_EQ(model.departmentChoice, 0);
  EXPECT_EQ(model.taxStatusChoice, 0);
  EXPECT_EQ(model.departmentRows()[4].tax, "");
  EXPECT_EQ(model.workingCopy().departmentStatus[4], kNotProgrammed);
  EXPECT_EQ(model.workingCopy().departmentPreset[4], kNotProgrammed);
}

// An empty "Preset Price" is no preset: -1 in the file, an empty field and list cell.
TEST(RegisterSettingsDialogTest, AnEmptyPresetPriceIsNoPreset) {
  RegisterSettings stored;
  stored.departmentStatus[0] = 1;
  stored.departmentPreset[0] = 250;
  SettingsDialogModel model{stored};
  model.departmentChoice = 0;
  model.taxStatusChoice = 1;
  // A blank field and a field of spaces both store "no preset" and leave the tax status at 1.
  for (const char* empty : {"", "  "}) {
    model.presetPriceField = empty;
    EXPECT_FALSE(model.enterDepartment()) << '"' << empty << '"';
    EXPECT_EQ(model.workingCopy().departmentPreset[0], kNotProgrammed);
    EXPECT_EQ(model.workingCopy().departmentStatus[0], 1);
    EXPECT_EQ(model.departmentRows()[0].price, "");
  }
  model.presetPriceField = "999";
  // Clicking the row replaces the typed 999 with the stored empty preset, so accept() keeps
  // kNotProgrammed.
  model.selectDepartmentRow(0);
  EXPECT_EQ(model.presetPriceField, "");
  const auto accepted = model.accept();
  ASSERT_TRUE(std::holds_alternative<RegisterSettings>(accepted));
  EXPECT_EQ(std::get<RegisterSettings>(accepted).departmentPreset[0], kNotProgrammed);
}

TEST(RegisterSettingsDialogTest, PluEntrySpinRowClickAndClear) {
  SettingsDialogModel model{RegisterSettings{}};
  model.pluNumberField = "100";
  model.pluPriceField = "1000";
  // PLU numbers must be 1 to 99, so 100 is refused.
  EXPECT_EQ(model.enterPlu(), "Please enter an integer between 1 and 99.");
  model.pluNumberField = "12";
  model.pluDepartmentChoice = 2;
  EXPECT_FALSE(model.enterPlu());
  // Department choice 2 is stored as department 3 because the choice counts from 0. Status 0 is
  // listed as "Fix".
  EXPECT_EQ(model.workingCopy().plu[12], (PluEntry{3, 0, 1000}));
  EXPECT_EQ(model.pluRows()[11].status, "Fix");

  // Spinning clamps the PLU number: -20 steps stop at 1 and 500 steps stop at 99.
  model.spinPluNumber(-20);
  EXPECT_EQ(model.pluNumberField, "1");
  model.spinPluNumber(500);
  EXPECT_EQ(model.pluNumberField, "99");

  // Row 11 holds PLU 12, and clicking it loads all three fields from the working copy.
  model.selectPluRow(11);
  EXPECT_EQ(model.pluNumberField, "12");
  EXPECT_EQ(model.pluPriceField, "1000");
  EXPECT_EQ(model.pluDepartmentChoice, 2);

  // Clearing resets the number field to 1 and the price field to "0", and marks every PLU price as
  // not programmed.
  model.clearAllPlu();
  EXPECT_EQ(model.pluNumberField, "1");
  EXPECT_EQ(model.pluPriceField, "0");
  EXPECT_EQ(model.workingCopy().plu[12].price, kNotProgrammed);
  EXPECT_EQ(model.pluRows()[11].price, "");
}

TEST(RegisterSettingsDialogTest, OkReadsEveryFieldOrNamesTheFirstBadOne) {
  SettingsDialogModel model{RegisterSettings{}};
  model.operateMode = 3;
  model.decimals = 0;
  model.taxSystem = kVatTax;
  model.dateMode = 1;
  model.zeroPriceRule = 1;
  // Tax rates are read as plain integers, so a negative rate such as -1 passes through.
  model.taxRateFields = {"725", "0", "5", "-1"};
  model.discountRateField = "525";
  model.clerkPasswordFields = {"1111", "2222", "3333", "4444"};
  model.managerPasswordField = "9999";
  const auto settings = std::get<RegisterSettings>(model.accept());
  EXPECT_EQ(settings.operateMode, 3);
  EXPECT_EQ(settings.decimals, 0);
  EXPECT_EQ(settings.taxSystem, kVatTax);
  EXPECT_EQ(settings.dateMode, 1);
  EXPECT_EQ(settings.zeroPriceRule, 1);
  EXPECT_EQ(settings.taxRates, (std::array<std::int32_t, 4>{725, 0, 5, -1}));
  EXPECT_EQ(settings.discountRate, 525);
  EXPECT_EQ(settings.clerkPasswords[3], 4444);
  EXPECT_EQ(settings.managerPassword, 9999);

  // A fractional rate makes accept() return the message instead of settings.
  model.discountRateField = "5.25";
  EXPECT_EQ(std::get<std::string>(model.accept()), "Please enter an integer.");
}

}  // namespace
}  // namespace tolvarin
