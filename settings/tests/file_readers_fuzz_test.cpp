// Random and cut-short input for the two file readers. Run under AddressSanitizer too:
// every case must end without a crash, an over-read or an allocation the bytes do not
// justify.
#include "settings/calculator_settings.h"
#include "settings/formula_store.h"
#include "settings/ini_file.h"
#include "settings/profile_settings.h"
#include "settings/state_file.h"

#include <gtest/gtest.h>

#include <random>

namespace zentivo::settings {
namespace {

constexpr std::uint32_t kSeed = 20261212;  // fixed, so a failure can be replayed

std::string randomBytes(std::mt19937& random, std::size_t size) {
  std::uniform_int_distribution<int> byte(0, 255);
  std::string out(size, '\0');
  for (char& c : out) c = static_cast<char>(byte(random));
  return out;
}

// Each pair takes at least a length byte and an 8-byte rate.
std::size_t mostPairsIn(std::size_t fileSize) {
  return fileSize <= kStateBlockSize + 4 ? 0 : (fileSize - kStateBlockSize - 4) / 9;
}

StateFile validState() {
  StateFile state;
  state.block.writeDouble(StateSlot::FutureValueSeries, 0, 12.5);
  for (int i = 0; i < 40; ++i) state.currencies.push_back({std::string(static_cast<std::size_t>(i * 9), 'c'), i * 0.5});
  state.currencies.push_back({std::string(300, 'L'), 3.0});  // a 16-bit length prefix
  state.defaultCurrencyName = "Euro";
  state.defaultCurrencyRate = "0.92";
  return state;
}

TEST(StateFileFuzz, RandomBytesAfterTheBlock) {
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<std::size_t> size(0, 600);
  for (int round = 0; round < 3000; ++round) {
    const std::string bytes = std::string(kStateBlockSize, '\0') + randomBytes(random, size(random));
    const StateFile state = parseStateFile(bytes);
    ASSERT_LE(state.currencies.size(), mostPairsIn(bytes.size())) << round;
  }
}

TEST(StateFileFuzz, RandomFilesOfAnySize) {
  std::mt19937 random(kSeed + 1);
  std::uniform_int_distribution<std::size_t> size(0, 7000);
  for (int round = 0; round < 300; ++round) {
    const std::string bytes = randomBytes(random, size(random));
    const StateFile state = parseStateFile(bytes);
    ASSERT_EQ(state.block.bytes().substr(0, std::min(bytes.size(), kStateBlockSize)),
              bytes.substr(0, kStateBlockSize));
    ASSERT_LE(state.currencies.size(), mostPairsIn(bytes.size()));
  }
}

TEST(StateFileFuzz, EveryCutOfAValidFileKeepsAPrefixOfItsPairs) {
  const StateFile whole = validState();
  const std::string bytes = serializeStateFile(whole);
  for (std::size_t length = 0; length <= bytes.size(); ++length) {
    const StateFile cut = parseStateFile(std::string_view(bytes).substr(0, length));
    ASSERT_LE(cut.currencies.size(), whole.currencies.size()) << length;
    for (std::size_t i = 0; i < cut.currencies.size(); ++i) ASSERT_EQ(cut.currencies[i], whole.currencies[i]) << length;
    if (length < bytes.size()) {
      ASSERT_EQ(cut.defaultCurrencyName, "") << length;
    }
  }
  EXPECT_EQ(parseStateFile(bytes), whole);
}

TEST(StateFileFuzz, FlippedBytesInAValidFile) {
  std::mt19937 random(kSeed + 2);
  const std::string original = serializeStateFile(validState());
  std::uniform_int_distribution<std::size_t> position(kStateBlockSize, original.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = original;
    for (int flips = 0; flips < 3; ++flips) bytes[position(random)] = static_cast<char>(byte(random));
    ASSERT_LE(parseStateFile(bytes).currencies.size(), mostPairsIn(bytes.size())) << round;
  }
}

TEST(IniFileFuzz, RandomTextReadsAsSettings) {
  std::mt19937 random(kSeed + 3);
  std::uniform_int_distribution<std::size_t> size(0, 400);
  // Mostly the characters that shape an INI file, so sections and keys do turn up.
  const std::string alphabet = "[]=;#\r\n \t\"'-+0123456789SettingsFormulaCountDecimPrecision";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int round = 0; round < 3000; ++round) {
    std::string text = round % 2 ? randomBytes(random, size(random)) : std::string();
    if (round % 2 == 0)
      for (std::size_t n = size(random); n > 0; --n) text += alphabet[pick(random)];
    IniFile ini = IniFile::parse(text);
    const CalculatorSettings calculator = readCalculatorSettings(ini);
    ASSERT_GE(calculator.decimPrecision, 0);
    ASSERT_LE(calculator.decimPrecision, kLargestPrecisionCode);
    (void)readProfile(ini, calculator.decimPrecision);
    ASSERT_LE(readFormulas(ini).size(), ini.keyNames("FormulaSetting").size());
    // Rewriting a value keeps the file readable and the value what was written.
    ini.setInt("Settings", "DecimPrecision", 5);
    ASSERT_EQ(readCalculatorSettings(IniFile::parse(ini.text())).decimPrecision, 5) << round;
  }
}

TEST(IniFileFuzz, EveryCutOfAUsersFileReadsWithoutHarm) {
  const std::string file =
      "; Calculator settings\r\n[Settings]\r\nDecimPrecision=2\r\nUseSpeakLanguageName=1036\r\nFormulaCount=2\r\n"
      "TaxCount=1\r\n[Tax1]\r\nEnable=1\r\nName=GST\r\nRate=5\r\nTopTax=No\r\n[FormulaSetting]\r\n"
      "Formula1=x^2+y\r\nFormula2=sin(a)*b\r\n";
  for (std::size_t length = 0; length <= file.size(); ++length) {
    const IniFile ini = IniFile::parse(std::string_view(file).substr(0, length));
    ASSERT_LE(readFormulas(ini).size(), 2u);
    // A cut between "\r" and "\n" leaves half a line end, which is not kept.
    if (length > 0 && file[length - 1] == '\r') continue;
    ASSERT_EQ(ini.text(), file.substr(0, length)) << "a cut file is written back as it was";
  }
}

}  // namespace
}  // namespace zentivo::settings
