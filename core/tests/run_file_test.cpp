// The keys of a run kept beside a tape file: written, read back and replayed, so an
// opened tape can be corrected as the window's own.
#include "core/run_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/tests/key_sequence.h"
#include "core/tests/recording_host.h"
#include "core/tape_file.h"
#include "settings/suite_directory.h"

namespace zentivo::core {
namespace {

using testing::pressKeys;
using testing::RecordingHost;

// Tax-table source given to each engine; the empty table leaves the TAX key no rates to add.
TaxTable noTaxes() { return {}; }

// Removes every '\r', not only those before '\n'. This turns the tape's CRLF text into the LF form
// a text field holds.
std::string lfText(std::string_view text) {
  std::string lf;
  for (const char c : text)
    if (c != '\r') lf += c;
  return lf;
}

// The run covers memory, repeated =, a scientific result, division by zero, percent, a typed
// grouped number and a correction. Written and read back, it must give the same file text.
// Replayed into a fresh engine, it must give the same tape tail, registers and saved settings.
TEST(RunFile, ReadBackAndReplayedGivesTheSameTapeAndRegisters) {
  RecordingHost host;
  EngineSettings settings;
  settings.numbering = true;
  settings.average = true;
  settings.precisionCode = 3;
  CalculatorEngine engine(host, settings, noTaxes);
  pressKeys(engine, "5 M+ 2 + 3 = = 7 *");
  engine.setEntryValue(0.5, true);  // a scientific result: the run starts after it
  pressKeys(engine, "+ 12.5 + 8 / 0 = 40 + 3 %");
  engine.enterTypedNumber("1,234");
  // editRun returns nothing on success. Index 2 and enteredNumbers()[1] below name the same step,
  // the 8 after 12.5, which becomes 9 here.
  ASSERT_FALSE(engine.editRun({RunEditKind::Change, 2, "9", PendingOp::Add}));

  const auto saved = engine.savedRun();
  ASSERT_TRUE(saved);
  // Serializing the read-back run must give exactly the saved text, so nothing was dropped or
  // reformatted on the way.
  const auto read = readRunFile(runFileText(*saved));
  ASSERT_TRUE(read);
  EXPECT_EQ(runFileText(*read), runFileText(*saved));

  RecordingHost openedHost;
  // Starts from default settings, so numbering and precision code 3 can only come from the
  // restored run.
  CalculatorEngine opened(openedHost, {}, noTaxes);
  ASSERT_FALSE(opened.restoreRun(*read));
  EXPECT_TRUE(openedHost.messages.empty());
  // The original tape also holds the lines before the run began (5 M+ … and the scientific
  // result). The replayed tape must match its end, not the whole.
  EXPECT_TRUE(engine.tape().text().ends_with(opened.tape().text()));
  EXPECT_EQ(opened.display(), engine.display());
  EXPECT_EQ(opened.memory(), engine.memory());
  EXPECT_EQ(opened.grandTotalRegister(), engine.grandTotalRegister());
  EXPECT_EQ(opened.settings().numbering, true);
  EXPECT_EQ(opened.settings().precisionCode, 3);
  EXPECT_EQ(opened.runSteps().size(), engine.runSteps().size());

  // Corrected again, the opened run follows as the original does.
  ASSERT_FALSE(engine.editRun({RunEditKind::Change, 1, "20", PendingOp::Add}));
  // The same edit on both engines must keep them in step: a restored run replays corrections as
  // the original does.
  ASSERT_FALSE(opened.editRun({RunEditKind::Change, 1, "20", PendingOp::Add}));
  EXPECT_TRUE(engine.tape().text().ends_with(opened.tape().text()));
  EXPECT_EQ(opened.display(), engine.display());
  // The earlier correction kept its old figure.
  ASSERT_TRUE(opened.runSteps()[opened.enteredNumbers()[1].first].correction);
  EXPECT_EQ(opened.runSteps()[opened.enteredNumbers()[1].first].correction->value, "8.");
}

// The fixed seed 7 makes every round repeatable. The 200 rounds cycle emulation over 3 modes and
// percentMode over 5 values, one step every 3 rounds. Numbering is on in even rounds, and average
// when the round mod 4 is 0 or 1. Each round presses 20 random words.
TEST(RunFile, SeededRandomRunsComeBackWhole) {
  const char* const words[] = {"12", "7.5", "0", "+", "-", "*", "/", "=", "%", "POSNEG", "BACK", "CE", "C",
                               "M+", "MS", "MR", "TAX", "SELL1", "MAR1", "COST3", "SELL2"};
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    EngineSettings settings;
    settings.emulation = static_cast<EmulationMode>(round % 3);
    settings.percentMode = (round / 3) % 5;
    settings.numbering = round % 2 == 0;
    settings.average = round % 4 < 2;
    RecordingHost host;
    CalculatorEngine engine(host, settings, noTaxes);
    std::string keys;
    for (int i = 0; i < 20; ++i) keys += std::string(words[random() % std::size(words)]) + " ";
    pressKeys(engine, keys);
    const auto saved = engine.savedRun();
    // Rounds whose keys leave no savable run are skipped, not failed.
    if (!saved) continue;
    // Reads CRLF text, the form a tape file is saved in, to show line ends don't matter to the
    // reader.
    const auto read = readRunFile(withCrlfLineEnds(runFileText(*saved)));
    ASSERT_TRUE(read) << keys;
    CalculatorEngine opened(host, {}, noTaxes);
    ASSERT_FALSE(opened.restoreRun(*read)) << keys;
    EXPECT_TRUE(engine.tape().text().ends_with(opened.tape().text())) << keys;
    EXPECT_EQ(opened.display(), engine.display()) << keys;
    EXPECT_EQ(opened.accumulator(), engine.accumulator()) << keys;
    EXPECT_EQ(opened.memory(), engine.memory()) << keys;
    EXPECT_EQ(opened.tape().itemCounter(), engine.tape().itemCounter()) << keys;
  }
}

// Each damaged variant of a good file must be refused by readRunFile.
TEST(RunFile, DamagedTextsAreRefused) {
  RecordingHost host;
  CalculatorEngine engine(host, {}, noTaxes);
  pressKeys(engine, "1 + 2 =");
  const std::string good = runFileText(*engine.savedRun());
  ASSERT_TRUE(readRunFile(good));
  // Copies the good text and replaces the first occurrence of from with to.
  const auto replaced = [&good](std::string_view from, std::string_view to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // The damaged variants are: an empty text and a single header-like line. Then a non-numeric
  // accumulator, an unknown step word, and "%zz" put into the entry. Then a misspelt "keys" line,
  // the text cut right after that line, an EQU step with extra "|" fields, and a renamed memory
  // field.
  const std::string damaged[] = {
      "", "zentivo tape keys 9\n", replaced("accumulator=", "accumulator=x"), replaced("\nADD\n", "\nPLUS\n"),
      replaced("entry=", "entry=%zz"), replaced("keys\n", "keyz\n"), good.substr(0, good.find("keys\n") + 5),
      replaced("\nEQU\n", "\nEQU|was|1\n"), replaced("memory=", "memo="),
  };
  for (const std::string& text : damaged) EXPECT_FALSE(readRunFile(text)) << text;
  // CRLF line ends, as a tape file is written, read the same.
  EXPECT_TRUE(readRunFile(withCrlfLineEnds(good)));
}

// Fixture that empties and recreates "run-file-test" in the suite directory before each test, so
// no keys file is left over from an earlier run.
class RunFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::path(settings::suiteDirectory()) / "run-file-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  std::filesystem::path folder;
};

// The keys are saved beside the tape as "<name>.keys". The tape opens as an editable run only
// while those keys replay to its text. A save without a run deletes them.
TEST_F(RunFileOnDisk, ASavedTapeOpensEditableUnlessChangedByHand) {
  RecordingHost host;
  CalculatorEngine engine(host, {}, noTaxes);
  pressKeys(engine, "10 + 20 + 30 = =");
  const auto tape = folder / "figures.txt";
  // A user line ahead of the run's lines does not stop the keys from matching the opened text.
  const std::string fieldText = "my note\n" + lfText(engine.tape().text());
  ASSERT_FALSE(saveTapeFile(tape, fieldText));
  ASSERT_FALSE(saveRunFile(tape, engine.savedRun()));
  EXPECT_TRUE(std::filesystem::exists(folder / "figures.txt.keys"));

  CalculatorEngine opened(host, {}, noTaxes);
  const auto text = openTapeFile(tape).text;
  ASSERT_TRUE(text);
  ASSERT_TRUE(openRunFile(tape, *text, opened));
  // Changing item 2 from 20 to 25 makes 10 + 25 + 30, so the replayed tape prints "Total  65";
  // after the second = the display reads "0.".
  ASSERT_FALSE(opened.editRun({RunEditKind::Change, 2, "25", PendingOp::Add}));
  EXPECT_EQ(opened.display(), "0.");
  EXPECT_NE(opened.tape().text().find("Total  65"), std::string::npos);

  // A figure changed by hand in the file: its keys no longer give its text.
  std::string changed = *text;
  // Replaces the 6 characters "+  30." so the file no longer matches what its keys produce.
  changed.replace(changed.find("+  30."), 6, "+  31.");
  CalculatorEngine handEdited(host, {}, noTaxes);
  EXPECT_FALSE(openRunFile(tape, changed, handEdited));

  // A save with no run takes away the keys of an earlier one; the tape opens as text.
  ASSERT_FALSE(saveRunFile(tape, std::nullopt));
  EXPECT_FALSE(std::filesystem::exists(folder / "figures.txt.keys"));
  CalculatorEngine older(host, {}, noTaxes);
  // With the keys file gone, openRunFile returns false and the engine takes no run.
  EXPECT_FALSE(openRunFile(tape, *text, older));
}

}  // namespace
}  // namespace zentivo::core
