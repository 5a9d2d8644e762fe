/*
 * Tests the state file, which is a fixed-size block of dialog slots followed by a currency
 * archive. The tests check where the slots sit after the older records and how the block stores
 * its numbers. The archive is a count, name and rate pairs, and two default texts, and a damaged
 * one keeps only the pairs it read in full. They also check that saving writes a replacement
 * beside the file first, so a failed save leaves the old file in place. Parsing and serializing
 * are pure functions, and the tests on disk run in PrivateSuiteHome folders.
 */
#include "settings/settings_files.h"
#include "settings/state_file.h"
#include "settings/tests/test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <set>

namespace zentivo::settings {
namespace {

using StateFileOnDisk = test_support::PrivateSuiteHome;

// Builds a byte string from small integers, so expected bytes above 127 can be written as plain
// numbers.
std::string bytesOf(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

std::string zeroBlock() { return std::string(kStateBlockSize, '\0'); }

// Covers an empty name and a negative rate, so a round trip is not limited to ordinary currencies.
StateFile sampleState() {
  StateFile state;
  state.block.writeDouble(StateSlot::LoanPayments, 0, 250000.0);
  state.block.writeDouble(StateSlot::LoanPayments, 8, 6.5);
  state.block.writeInt32(StateSlot::LoanPayments, 16, 30);
  state.block.writeInt32(StateSlot::MoneyCounter, 40, -7);
  state.currencies = {{"American dollar", 1.0}, {"Euro", 0.92}, {"", -3.5}};
  state.defaultCurrencyName = "Euro";
  state.defaultCurrencyRate = "0.92";
  return state;
}

TEST(StateSlots, SlotsFollowTheOlderRecordsWithoutOverlapping) {
  // The slots start right where the older records end.
  EXPECT_EQ(legacyRecords().back().offset + legacyRecords().back().size, 1412u);
  EXPECT_EQ(statePlace(StateSlot::LoanPayments).offset, 1412u);
  // Slots only ever go at the end: files written before a slot was added read it as empty.
  EXPECT_EQ(statePlace(StateSlot::ChiSquared).offset, 4740u);
  EXPECT_EQ(statePlace(StateSlot::BreakEven).offset, 4804u);
  // Every byte offset claimed by a slot goes into the set. A failed insert means two slots
  // overlap, and the slot index is printed.
  std::set<std::size_t> used;
  for (std::size_t i = 0; i < kStateSlotCount; ++i) {
    const StatePlace place = statePlace(static_cast<StateSlot>(i));
    EXPECT_GE(place.offset, legacyRecordsEnd());
    EXPECT_LE(place.offset + place.size, kStateBlockSize);
    for (std::size_t b = place.offset; b < place.offset + place.size; ++b) EXPECT_TRUE(used.insert(b).second) << i;
  }
}

TEST(StateBlock, FieldsAreLittleEndianAtTheirSlot) {
  StateBlock block;
  block.writeInt32(StateSlot::LoanAmount, 4, 0x01020304);
  // Writes at offset 8, right after the four bytes of the int at offset 4, so the two fields do
  // not touch.
  block.writeDouble(StateSlot::LoanAmount, 8, 1.0);  // 0x3FF0000000000000
  const std::string bytes = block.bytes();
  const std::size_t at = statePlace(StateSlot::LoanAmount).offset;
  EXPECT_EQ(bytes.substr(at + 4, 4), bytesOf({4, 3, 2, 1}));
  EXPECT_EQ(bytes.substr(at + 8, 8), bytesOf({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  EXPECT_EQ(block.readInt32(StateSlot::LoanAmount, 4), 0x01020304);
  EXPECT_EQ(block.readDouble(StateSlot::LoanAmount, 8), 1.0);
  // A slot never written reads as empty.
  EXPECT_TRUE(block.isEmpty(StateSlot::NumberOfLoanPayments));
  EXPECT_FALSE(block.isEmpty(StateSlot::LoanAmount));
  block.clear(StateSlot::LoanAmount);
  // Clearing the only slot that was written makes the block equal to a fresh one.
  EXPECT_EQ(block, StateBlock{});
}

TEST(StateBlock, FieldsMayNotLeaveTheirSlot) {
  StateBlock block;
  // An 8-byte double written at kStateSlotSize - 8 ends exactly at the slot's end and is allowed.
  EXPECT_NO_THROW(block.writeDouble(StateSlot::MoneyCounter, kStateSlotSize - 8, 1.0));
  const StateBlock before = block;
  // At kStateSlotSize - 4 the double would run four bytes past the slot, so it is refused.
  EXPECT_THROW(block.writeDouble(StateSlot::MoneyCounter, kStateSlotSize - 4, 1.0), std::out_of_range);
  EXPECT_THROW(block.readInt32(StateSlot::HourlyWage, kStateSlotSize), std::out_of_range);
  // An offset so large that adding the field size wraps around must still be refused.
  EXPECT_THROW(block.readInt32(StateSlot::HourlyWage, std::size_t(-1)), std::out_of_range);
  EXPECT_EQ(block, before) << "a refused write changes nothing";
}

TEST(StateFile, ReadsTheArchiveLayout) {
  // The layout is the block, then a four-byte little-endian count of 2, then two pairs of a
  // length-prefixed name and an 8-byte rate. The default name and the default rate follow as
  // length-prefixed texts.
  const std::string bytes = zeroBlock() + bytesOf({2, 0, 0, 0}) + "\x03USD" + bytesOf({0, 0, 0, 0, 0, 0, 0xF8, 0x3F}) +
                            "\x03" "EUR" + bytesOf({0, 0, 0, 0, 0, 0, 0, 0x40}) + "\x03" "EUR" + "\x04" "0.92";
  const StateFile state = parseStateFile(bytes);
  EXPECT_EQ(state.currencies, (std::vector<Currency>{{"USD", 1.5}, {"EUR", 2.0}}));
  EXPECT_EQ(state.defaultCurrencyName, "EUR");
  EXPECT_EQ(state.defaultCurrencyRate, "0.92");
  // Serializing the parsed state gives back the same bytes.
  EXPECT_EQ(serializeStateFile(state), bytes);
}

TEST(StateFile, TextLengthsUseTheShortestPrefix) {
  const struct {
    std::size_t length;
    std::string prefix;
  } cases[] = {
      {0, bytesOf({0})},
      {254, bytesOf({0xFE})},
      {255, bytesOf({0xFF, 0xFF, 0x00})},
      {65534, bytesOf({0xFF, 0xFE, 0xFF})},
      {65535, bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
      {70000, bytesOf({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
  };
  for (const auto& c : cases) {
    StateFile state;
    state.defaultCurrencyName = std::string(c.length, 'n');
    const std::string bytes = serializeStateFile(state);
    // With no currencies, the default name comes right after the block and its four-byte count, so
    // its prefix starts at kStateBlockSize + 4.
    EXPECT_EQ(bytes.substr(kStateBlockSize + 4, c.prefix.size()), c.prefix) << c.length;
    EXPECT_EQ(parseStateFile(bytes), state) << c.length;
  }
}

TEST(StateFile, DamagedArchivesKeepThePairsReadSoFar) {
  const std::string onePair = "\x03USD" + bytesOf({0, 0, 0, 0, 0, 0, 0xF8, 0x3F});
  const struct {
    const char* what;
    std::string bytes;
    std::size_t pairs;
  } cases[] = {
      {"empty file", "", 0},
      {"cut inside the block", std::string(100, '\x01'), 0},
      {"block only", zeroBlock(), 0},
      {"cut inside the count", zeroBlock() + bytesOf({1, 0}), 0},
      {"count of two billion", zeroBlock() + bytesOf({0x00, 0x94, 0x35, 0x77}) + onePair, 1},
      {"count of 4294967295", zeroBlock() + bytesOf({0xFF, 0xFF, 0xFF, 0xFF}) + onePair + onePair, 2},
      {"text longer than the file", zeroBlock() + bytesOf({2, 0, 0, 0}) + onePair + bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}) + "x", 1},
      {"rate cut short", zeroBlock() + bytesOf({2, 0, 0, 0}) + onePair + "\x01" "E" + bytesOf({0, 0}), 1},
      {"default texts missing", zeroBlock() + bytesOf({1, 0, 0, 0}) + onePair, 1},
      {"second default text cut", zeroBlock() + bytesOf({1, 0, 0, 0}) + onePair + "\x03USD\x05" "1", 1},
  };
  for (const auto& c : cases) {
    const StateFile state = parseStateFile(c.bytes);
    EXPECT_EQ(state.currencies.size(), c.pairs) << c.what;
    if (!state.currencies.empty()) {
      EXPECT_EQ(state.currencies[0], (Currency{"USD", 1.5})) << c.what;
    }
    EXPECT_EQ(state.defaultCurrencyName, "") << c.what;
    EXPECT_EQ(state.defaultCurrencyRate, "") << c.what;
  }
}

TEST(StateFile, AShortFileFillsTheBlockAsFarAsItGoes) {
  // The file ends four bytes into the LoanPayments slot, so the first int32 is filled with 0x7F
  // bytes and the next reads as 0.
  const StateFile state = parseStateFile(std::string(statePlace(StateSlot::LoanPayments).offset + 4, '\x7F'));
  EXPECT_EQ(state.block.readInt32(StateSlot::LoanPayments, 0), 0x7F7F7F7F);
  EXPECT_EQ(state.block.readInt32(StateSlot::LoanPayments, 4), 0);
  EXPECT_TRUE(state.block.isEmpty(StateSlot::NumberOfLoanPayments));
}

TEST_F(StateFileOnDisk, MissingFileGivesEmptyDialogsAndNoDefaultCurrency) {
  EXPECT_EQ(loadStateFile(stateFilePath()), StateFile{});
}

TEST_F(StateFileOnDisk, SurvivesARestartWithTheOlderRecordsUntouched) {
  // An older file: the legacy records hold bytes no dialog here owns.
  std::string older = zeroBlock();
  // Fills the older records with a changing pattern, so the check after the save would catch any
  // of their bytes being zeroed or rewritten.
  for (std::size_t i = 0; i < legacyRecordsEnd(); ++i) older[i] = static_cast<char>(i * 7 + 1);
  StateFile state = parseStateFile(older);
  const StateFile sample = sampleState();
  state.currencies = sample.currencies;
  state.defaultCurrencyName = sample.defaultCurrencyName;
  state.defaultCurrencyRate = sample.defaultCurrencyRate;
  state.block.writeDouble(StateSlot::LoanPayments, 0, 250000.0);
  state.block.writeInt32(StateSlot::MoneyCounter, 40, -7);

  ASSERT_EQ(saveStateFile(stateFilePath(), state), std::nullopt);
  const StateFile loaded = loadStateFile(stateFilePath());
  EXPECT_EQ(loaded, state);
  // Bytes in the older records, which no dialog owns, come back exactly as they were read.
  EXPECT_EQ(loaded.block.bytes().substr(0, legacyRecordsEnd()), older.substr(0, legacyRecordsEnd()));
  EXPECT_EQ(loaded.block.readDouble(StateSlot::LoanPayments, 0), 250000.0);
  EXPECT_EQ(loaded.block.readInt32(StateSlot::MoneyCounter, 40), -7);
  // A successful save leaves no replacement file beside the state file.
  EXPECT_FALSE(std::filesystem::exists(stateFilePath().string() + ".new"));
}

TEST_F(StateFileOnDisk, AHugeFileIsReadOnlyAsFarAsAStateFileCanReach) {
  // A gigabyte of holes: loading must neither read nor allocate all of it.
  const std::string start = serializeStateFile(sampleState());
  std::ofstream(stateFilePath(), std::ios::binary) << start;
  // Growing the file to 1 GiB leaves its tail as zero-filled holes. Loading must still read the
  // currencies written at the start.
  std::filesystem::resize_file(stateFilePath(), std::uintmax_t{1} << 30);
  EXPECT_EQ(loadStateFile(stateFilePath()).currencies, sampleState().currencies);
}

TEST_F(StateFileOnDisk, UnopenableFileGivesTheMessageWithTheErrorNumber) {
  std::ofstream(home() / "not-a-folder") << "x";
  // A regular file stands where a folder should be, so opening fails with ENOTDIR, which ends the
  // message.
  const auto message = saveStateFile(home() / "not-a-folder" / "initialData.dat", sampleState());
  EXPECT_EQ(message, "Couldn't open file: " + std::to_string(ENOTDIR));
}

TEST_F(StateFileOnDisk, AFailedSaveLeavesTheOldFile) {
  ASSERT_EQ(saveStateFile(stateFilePath(), sampleState()), std::nullopt);
  // The replacement is written beside the file first; block that name with a folder.
  std::filesystem::create_directories(stateFilePath().string() + ".new");
  StateFile changed = sampleState();
  changed.currencies.clear();
  EXPECT_EQ(saveStateFile(stateFilePath(), changed), "Couldn't open file: " + std::to_string(EISDIR));
  // The earlier save is still what loads, with its currencies intact.
  EXPECT_EQ(loadStateFile(stateFilePath()), sampleState());
}

}  // namespace
}  // namespace zentivo::settings
