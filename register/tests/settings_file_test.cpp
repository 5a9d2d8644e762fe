/*
 * Checks the register's settings file end to end: writeSettingsFile stores the settings block and
 * the totals in 3556 bytes, saveAtExit rewrites only the totals and adds one flag byte, and
 * loadAtStart reads it all back or falls back to defaults. Each test gets an empty directory of
 * its own, named after the test, so files from one test never reach another. The byte-level test
 * pins the little-endian layout: settings from offset 0, PLU records of 12 bytes from offset 100,
 * passwords from 1300 and totals from 3000. Other tests feed in missing, short, oversized, random
 * and damaged files, and a directory in the file's place.
 */
#include "register/settings_file.h"

#include "register/confirm_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "register/tests/recording_sink.h"
#include "settings/suite_directory.h"

namespace tolvarin {
namespace {

namespace fs = std::filesystem;

class RegisterSettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test runs in its own directory under the suite directory. The directory is removed and
    // remade first, so a file left by an earlier run cannot change the result.
    directory = zentivo::settings::suiteDirectory() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(directory);
    fs::create_directories(directory);
    path = directory / kSettingsFileName;
  }

  // Replaces the file's whole contents with the given bytes; tests use it to plant short, padded
  // or random files.
  void writeBytes(const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // Reads the whole file back; binary mode keeps every byte exactly as written.
  std::vector<std::uint8_t> readBytes() {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path directory;
  fs::path path;
};

// Values are chosen so that errors show in the byte test: negatives, 2000000000 near the 32-bit
// limit, and PLUs 1 and 99 at both ends of the PLU table, so a wrong offset or sign fails there.
RegisterSettings sampleSettings() {
  RegisterSettings settings;
  settings.operateMode = 0;
  settings.dateMode = 1;
  settings.zeroPriceRule = 1;
  settings.discountRate = 525;
  settings.taxSystem = kVatTax;
  settings.taxRates = {725, 500, -3, 2000000000};
  settings.departmentStatus = {1, 0, 14, -1, 5, 6, 7, 8};
  settings.departmentPreset = {100, -1, 0, 5, 6, 7, 8, 9};
  settings.plu[1] = {3, 1, 250};
  settings.plu[99] = {8, 0, 1};
  settings.decimals = 3;
  settings.clerkPasswords = {1111, 2222, 3333, 4444};
  settings.managerPassword = 9876;
  return settings;
}

// Totals with a negative department pair and with PLU sales at 1, 98 and 99, so the byte test can
// place the first, a middle and the last PLU slot.
TotalsRecord sampleTotals() {
  TotalsRecord totals;
  totals.departments[0] = {1234, 7};
  totals.departments[7] = {-5, -1};
  totals.taxTotals = {1, 2, 3, 4};
  totals.kind(PostingKind::Void) = {-100, 2};
  totals.kind(PostingKind::Cash) = {99999, 12};
  totals.pluSales[1] = 3;
  totals.pluSales[98] = 4;
  totals.pluSales[99] = 5;
  return totals;
}

// Assembles a little-endian 32-bit value. The top byte is widened to unsigned before the shift by
// 24, so a byte of 0x80 or more does not shift into int's sign bit; for example, FF FF FF FF gives
// -1.
std::int32_t fieldAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return static_cast<std::int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                   static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

TEST_F(RegisterSettingsFileTest, DialogWriteIs3556BytesExitMakesIt3557AndReadingGivesAllBack) {
  // The first write is the dialog's: 3556 bytes, without the flag byte.
  ASSERT_FALSE(writeSettingsFile(path, sampleSettings(), sampleTotals()));
  EXPECT_EQ(fs::file_size(path), 3556u);
  TotalsRecord later = sampleTotals();
  later.departments[0].amount += 500;
  // The exit save changes only the totals (department 1's amount is 500 higher) and appends the
  // shortcuts flag, one byte more. The load must return these new totals beside the settings of
  // the first write.
  ASSERT_FALSE(saveAtExit(path, later, true));
  EXPECT_EQ(fs::file_size(path), 3557u);
  const LoadedRegisterFile loaded = loadAtStart(path);
  EXPECT_FALSE(loaded.error);
  EXPECT_EQ(loaded.contents, (RegisterFileContents{sampleSettings(), later, true}));
}

TEST_F(RegisterSettingsFileTest, FieldsSitAtTheirOffsetsLittleEndian) {
  ASSERT_FALSE(writeSettingsFile(path, sampleSettings(), sampleTotals()));
  const auto bytes = readBytes();
  struct Field {
    std::size_t offset;
    std::int32_t value;
  };
  // Offsets 0 to 1324 lie in the settings block, and 3000 + 4 * n is the n-th 32-bit word of the
  // totals: department amounts at words 1 to 8, their counts at 9 to 16, tax totals from 17, Void
  // at 21 and 22, Cash at 38 and 39, and PLU sales from 40.
  const Field fields[] = {
      {0, 0}, {4, 1}, {8, 1}, {12, 525}, {16, 2}, {20, 725}, {32, 2000000000}, {36, 1}, {64, 8}, {68, 100},
      {72, -1}, {112, 3}, {116, 1}, {120, 250}, {100 + 99 * 12 + 8, 1}, {1300, 3}, {1304, 1111}, {1316, 4444},
      {1320, 9876}, {1324, 0}, {3000 + 4 * 1, 1234}, {3000 + 4 * 9, 7}, {3000 + 4 * 16, -1}, {3000 + 4 * 17, 1},
      {3000 + 4 * 21, -100}, {3000 + 4 * 22, 2}, {3000 + 4 * 38, 99999}, {3000 + 4 * 39, 12},
      {3000 + 4 * 40, 5},  // PLU 99's sales count in the slot of PLU 0
      {3000 + 4 * 41, 3}, {3000 + 4 * 138, 4},
  };
  // The offset is streamed into the failure message, so a mismatch names its field.
  for (const Field& field : fields) EXPECT_EQ(fieldAt(bytes, field.offset), field.value) << field.offset;
  EXPECT_EQ(bytes[12], 0x0d);  // 525 = 0x020d, low byte first
  EXPECT_EQ(bytes[13], 0x02);
}

TEST_F(RegisterSettingsFileTest, MissingFileIsCreatedEmptyAndGivesTheDialogDefaults) {
  // The parent directory of this path does not exist yet, so loading must create both the
  // directory and an empty file.
  const fs::path nested = directory / "new" / kSettingsFileName;
  const LoadedRegisterFile loaded = loadAtStart(nested);
  EXPECT_FALSE(loaded.error);
  EXPECT_TRUE(fs::exists(nested));
  EXPECT_EQ(fs::file_size(nested), 0u);
  // An empty file yields the same contents as a default RegisterFileContents: two decimals,
  // receipt mode and unprogrammed PLUs.
  EXPECT_EQ(loaded.contents, RegisterFileContents{});
  EXPECT_EQ(loaded.contents.settings.decimals, 2);
  EXPECT_EQ(loaded.contents.settings.operateMode, kReceiptMode);
  EXPECT_EQ(loaded.contents.settings.plu[7].price, kNotProgrammed);
}

TEST_F(RegisterSettingsFileTest, ExitWritesNothingIntoAMissingOrShortFileAndSaysTheTotalsAreLost) {
  // With no file to hold the totals, saveAtExit creates none and returns a message saying they
  // were not recorded.
  const auto missing = saveAtExit(path, sampleTotals(), true);
  ASSERT_TRUE(missing);
  EXPECT_NE(missing->find("not recorded"), std::string::npos) << *missing;
  EXPECT_FALSE(fs::exists(path));
  // A 1000-byte file of zeros is also too short to take the totals, so the save refuses and leaves
  // the file's size as it was.
  writeBytes(std::vector<std::uint8_t>(1000, 0));
  EXPECT_TRUE(saveAtExit(path, sampleTotals(), true));
  EXPECT_EQ(fs::file_size(path), 1000u);
  // Nothing was posted: nothing is lost, nothing to say.
  EXPECT_FALSE(saveAtExit(path, TotalsRecord{}, true));
  EXPECT_EQ(fs::file_size(path), 1000u);
}

TEST_F(RegisterSettingsFileTest, ExitKeepsTheSettingsBlockAndDropsAnyTail) {
  // Plants a valid settings block padded with 0xAB to 5000 bytes. The exit save must keep the
  // block byte for byte, write the totals after it and cut the file to kSettingsFileSize.
  auto bytes = encodeSettingsBlock(sampleSettings());
  bytes.resize(5000, 0xAB);
  writeBytes(bytes);
  ASSERT_FALSE(saveAtExit(path, sampleTotals(), true));
  const auto written = readBytes();
  ASSERT_EQ(written.size(), kSettingsFileSize);
  EXPECT_TRUE(std::equal(written.begin(), written.begin() + kSettingsBlockSize, bytes.begin()));
  // The expected settings come from decoding the planted bytes, not from sampleSettings().
  const RegisterFileContents expected{decodeRegisterFile(bytes).settings, sampleTotals(), true};
  EXPECT_EQ(loadAtStart(path).contents, expected);
}

TEST_F(RegisterSettingsFileTest, DamagedTotalsAtStartAreKeptBesideAndReported) {
  TotalsRecord totals = sampleTotals();
  // One past the largest count department 1 may hold marks the totals block as damaged when the
  // file is read.
  totals.departments[0].count = kMostDepartmentOneCount + 1;
  ASSERT_FALSE(writeSettingsFile(path, sampleSettings(), totals));
  const auto original = readBytes();
  // readRegisterFile only reports the damage. loadAtStart is what copies the file aside, resets
  // the totals and warns with the copy's path.
  const LoadedRegisterFile read = readRegisterFile(path);
  EXPECT_TRUE(read.totalsDamaged);
  EXPECT_FALSE(fs::exists(damagedCopyPath(path))) << "reading alone keeps no copy";
  const LoadedRegisterFile loaded = loadAtStart(path);
  EXPECT_FALSE(loaded.error);
  ASSERT_TRUE(loaded.warning);
  EXPECT_NE(loaded.warning->find(damagedCopyPath(path).string()), std::string::npos) << *loaded.warning;
  EXPECT_EQ(loaded.contents.totals, TotalsRecord{});
  EXPECT_EQ(loaded.contents.settings, sampleSettings());
  // The copy must equal the file as it was before loading, byte for byte.
  std::ifstream copy(damagedCopyPath(path), std::ios::binary);
  EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(copy), std::istreambuf_iterator<char>()),
            original);
}

TEST_F(RegisterSettingsFileTest, ShortFileKeepsDefaultsForWhatItDoesNotHold) {
  auto bytes = encodeSettingsBlock(sampleSettings());
  bytes.resize(1302);  // cuts the decimals field in half
  writeBytes(bytes);
  // Whatever the 1302 bytes hold is read, so PLU 99 comes through. The half field and everything
  // after it keep their defaults.
  const RegisterFileContents contents = loadAtStart(path).contents;
  EXPECT_EQ(contents.settings.plu[99], sampleSettings().plu[99]);
  EXPECT_EQ(contents.settings.decimals, 2);
  EXPECT_EQ(contents.settings.managerPassword, 0);
  EXPECT_EQ(contents.totals, TotalsRecord{});
  EXPECT_FALSE(contents.showShortcuts);
}

TEST_F(RegisterSettingsFileTest, DamagedDepartmentOneCountResetsTheTotals) {
  // A count just past either limit resets the whole totals record to its defaults.
  for (const std::int32_t count : {-100001, 100001}) {
    TotalsRecord totals = sampleTotals();
    totals.departments[0].count = count;
    ASSERT_FALSE(writeSettingsFile(path, sampleSettings(), totals));
    EXPECT_EQ(loadAtStart(path).contents.totals, TotalsRecord{}) << count;
  }
  // Counts the register itself writes (refunds and voids after a reset go below zero).
  for (const std::int32_t count : {-100000, -1, 100000}) {
    // The limits themselves and a small negative count load unchanged.
    TotalsRecord edge = sampleTotals();
    edge.departments[0].count = count;
    ASSERT_FALSE(writeSettingsFile(path, sampleSettings(), edge));
    EXPECT_EQ(loadAtStart(path).contents.totals, edge) << count;
  }
}

TEST_F(RegisterSettingsFileTest, RandomAndOversizedFilesLoadWithoutHarm) {
  // A fixed seed makes the random bytes the same on every run. The sizes sit on both sides of 3000
  // and of the two file sizes, 3556 and 3557.
  std::mt19937 random(7);
  for (const std::size_t size : {1u, 3u, 2999u, 3000u, 3556u, 3557u, 10000u}) {
    std::vector<std::uint8_t> bytes(size);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    writeBytes(bytes);
    const LoadedRegisterFile loaded = loadAtStart(path);
    EXPECT_FALSE(loaded.error);
    // From kSettingsFileSize bytes on, the byte at kFlagOffset decides showShortcuts: any nonzero
    // byte sets it.
    if (size >= kSettingsFileSize) {
      EXPECT_EQ(loaded.contents.showShortcuts, bytes[kFlagOffset] != 0);
    }
  }
}

TEST_F(RegisterSettingsFileTest, ADirectoryInPlaceOfTheFileReportsInsteadOfCrashing) {
  // With a directory at the file's path, loading still gives the defaults, and writing returns an
  // error that starts with "Couldn't write file: " followed by the path.
  fs::create_directories(path);
  EXPECT_EQ(loadAtStart(path).contents, RegisterFileContents{});
  const auto error = writeSettingsFile(path, sampleSettings(), sampleTotals());
  ASSERT_TRUE(error);
  EXPECT_EQ(error->rfind("Couldn't write file: " + path.string() + ": ", 0), 0u) << *error;
}

TEST_F(RegisterSettingsFileTest, ConfirmingSettingsWritesTheEnginesTotalsAndKeepsTheOpenSale) {
  testing::RecordingSink sink;
  // Opens a sale in journal mode: 5 entered on department 1, then one more digit keyed in.
  RegisterEngine engine(sink);
  RegisterSettings settings = sampleSettings();
  settings.operateMode = kJournalMode;
  engine.load(settings, sampleTotals());
  engine.start();
  engine.press(RegisterKey::Digit5);
  engine.press(RegisterKey::Department1);
  engine.press(RegisterKey::Digit1);

  settings.taxRates[0] = 800;
  // Confirming writes the new settings together with the engine's current totals and hands the
  // settings to the engine. The last key is cleared, and the sale's subtotal of 5 is kept.
  ASSERT_FALSE(confirmSettings(path, settings, engine));
  EXPECT_EQ(fs::file_size(path), 3556u);
  const RegisterFileContents written = loadAtStart(path).contents;
  EXPECT_EQ(written.settings, settings);
  EXPECT_EQ(written.totals, engine.totals());
  EXPECT_EQ(engine.settings().taxRates[0], 800);
  EXPECT_EQ(engine.sale().lastKey, KeyCode::None);
  EXPECT_EQ(engine.saleSubtotal(), 5);

  fs::remove(path);
  fs::create_directories(path);  // cannot be written now
  settings.taxRates[0] = 900;
  // A failed write returns an error and leaves the engine on the settings of the last successful
  // confirm.
  EXPECT_TRUE(confirmSettings(path, settings, engine));
  EXPECT_EQ(engine.settings().taxRates[0], 800);
}

}  // namespace
}  // namespace tolvarin
