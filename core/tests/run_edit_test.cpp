// Editing the run: a corrected, deleted or inserted figure, or a changed mark, gives the
// tape, display and registers of typing the corrected keys in the first place.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <variant>

#include "core/engine.h"
#include "core/tests/key_sequence.h"
#include "core/tests/recording_host.h"
#include "testing/case_name.h"

namespace zentivo::core {
namespace {

using testing::pressKeys;
using testing::RecordingHost;

// Builds the tax table every engine here is given: one enabled 5% VAT entry, not on top of other
// taxes, so the TAX cases have a rate to apply.
TaxTable fivePercentTax() {
  TaxTable table;
  table.declaredCount = 1;
  table.entries.push_back({1, TaxRecord{.enabled = true, .name = "VAT", .rateText = "5", .onTopOfTaxes = false}});
  return table;
}

// Removes every correction mark an edit adds to tape lines, so an edited tape can be compared with
// one typed straight. Each search restarts from the front, which catches several marks in one
// text.
std::string withoutMarks(std::string text) {
  for (auto at = text.find(kCorrectionMark); at != std::string::npos; at = text.find(kCorrectionMark))
    text.erase(at, kCorrectionMark.size());
  return text;
}

// Settings for a given emulation, percent mode and precision code, with everything else at its
// default.
EngineSettings mode(EmulationMode emulation, int percentMode = 0, int precision = 0) {
  EngineSettings settings;
  settings.emulation = emulation;
  settings.percentMode = percentMode;
  settings.precisionCode = precision;
  return settings;
}

// Settings with item numbering and averaging on, so the replay must also reproduce the item
// counter and the lines those options print.
EngineSettings numbered() {
  EngineSettings settings;
  settings.numbering = true;
  settings.average = true;
  return settings;
}

// Shorthands for the four kinds of RunEdit. Entered numbers count figures from 1, the figure text
// is empty for marks and deletes, and Add fills the mark field for every kind but Mark.
RunEdit change(std::size_t number, std::string value) { return {RunEditKind::Change, number, std::move(value), PendingOp::Add}; }
RunEdit markOf(std::size_t number, PendingOp op) { return {RunEditKind::Mark, number, {}, op}; }
RunEdit remove(std::size_t number) { return {RunEditKind::Delete, number, {}, PendingOp::Add}; }
RunEdit insert(std::size_t number, std::string value) { return {RunEditKind::Insert, number, std::move(value), PendingOp::Add}; }

constexpr auto kCalculator = EmulationMode::Calculator;
constexpr auto kAdding = EmulationMode::AddingMachine;

// One parameterised case: the keys pressed, an edit of those keys, and the key string that, typed
// from the start, must give the same state.
struct ReplayCase {
  const char* name;
  EngineSettings settings;
  const char* keys;
  RunEdit edit;
  const char* typedInstead;  // the keys the edit stands for
};

class EditEqualsTyping : public ::testing::TestWithParam<ReplayCase> {};

// Two engines with the same settings: one gets the keys and then the edit, the other gets the
// corrected keys typed. Every register, the entry, the status line and the tape stripped of marks
// must agree.
TEST_P(EditEqualsTyping, TapeDisplayAndRegistersFollow) {
  const ReplayCase& c = GetParam();
  RecordingHost editedHost;
  RecordingHost typedHost;
  CalculatorEngine edited(editedHost, c.settings, fivePercentTax);
  CalculatorEngine typed(typedHost, c.settings, fivePercentTax);
  pressKeys(edited, c.keys);
  pressKeys(typed, c.typedInstead);

  const std::size_t saidBefore = editedHost.messages.size() + editedHost.spoken.size();
  // editRun gives an empty result on success and the reason otherwise, which the assertion prints.
  const auto refused = edited.editRun(c.edit);
  ASSERT_FALSE(refused) << *refused;
  EXPECT_EQ(withoutMarks(edited.tape().text()), typed.tape().text());
  EXPECT_EQ(edited.display(), typed.display());
  EXPECT_EQ(edited.entry(), typed.entry());
  EXPECT_EQ(edited.accumulator(), typed.accumulator());
  EXPECT_EQ(edited.pending(), typed.pending());
  EXPECT_EQ(edited.memory(), typed.memory());
  EXPECT_EQ(edited.totalRegister(), typed.totalRegister());
  EXPECT_EQ(edited.grandTotalRegister(), typed.grandTotalRegister());
  EXPECT_EQ(edited.runningSubtotal(), typed.runningSubtotal());
  EXPECT_EQ(edited.runningGrandTotal(), typed.runningGrandTotal());
  EXPECT_EQ(edited.lastAnswer(), typed.lastAnswer());
  EXPECT_EQ(edited.equalsCount(), typed.equalsCount());
  EXPECT_EQ(edited.tape().itemCounter(), typed.tape().itemCounter());
  EXPECT_EQ(edited.statusLine(), typed.statusLine());
  // The replay says nothing: the messages of the keys were shown when they were pressed.
  EXPECT_EQ(editedHost.messages.size() + editedHost.spoken.size(), saidBefore);

  // The next keys go on from the corrected state.
  pressKeys(edited, "7 + 1 = =");
  // Both engines then take the same further keys, including a repeated equals, so a register the
  // checks above missed would surface as a different tape or display.
  pressKeys(typed, "7 + 1 = =");
  EXPECT_EQ(withoutMarks(edited.tape().text()), typed.tape().text());
  EXPECT_EQ(edited.display(), typed.display());
}

// Some cases pin down how figures are counted. Changing 20 to -5 matches typing 5 then POSNEG. An
// edit replaces the whole typed figure, BACKs included. A figure cleared by CE still counts, so 7
// is figure 2. A figure repeated by a second + is not a new figure. A division by zero the edit
// removes replays cleanly. Each percent mode is covered by changing either the base or the percent
// figure.
const ReplayCase kReplayCases[] = {
    {"change_middle", {}, "10 + 20 + 30 = =", change(2, "25"), "10 + 25 + 30 = ="},
    {"change_first", {}, "10 + 20 + 30 = =", change(1, "5"), "5 + 20 + 30 = ="},
    {"change_with_numbering_and_average", numbered(), "10 + 20 + 30 =", change(2, "2.5"), "10 + 2.5 + 30 ="},
    {"change_to_negative", {}, "10 + 20 =", change(2, "-5"), "10 + 5 POSNEG ="},
    {"change_number_being_typed", {}, "10 + 2", change(2, "7"), "10 + 7"},
    {"change_with_backspace_in_it", {}, "12 BACK 3 + 1 =", change(1, "45"), "45 + 1 ="},
    {"change_after_clear_entry", {}, "5 CE 7 + 1 =", change(2, "8"), "5 CE 8 + 1 ="},
    {"change_before_total_and_grand_total", {}, "10 + 20 = = = 5 + 5 = = =", change(1, "11"), "11 + 20 = = = 5 + 5 = = ="},
    {"change_repeated_figure", {}, "5 + + =", change(1, "6"), "6 + + ="},
    {"change_memory_figure", {}, "10 M+ 5 + MR =", change(1, "20"), "20 M+ 5 + MR ="},
    {"change_fixes_division_by_zero", {}, "8 / 0 = 1 +", change(2, "2"), "8 / 2 = 1 +"},
    {"change_two_decimals", mode(kCalculator, 0, 3), "1 / 3 * 3 =", change(1, "2"), "2 / 3 * 3 ="},
    {"change_tax_price", {}, "100 TAX", change(1, "200"), "200 TAX"},
    {"change_margin", {}, "1.25 SELL1 20 MAR1", change(2, "40"), "1.25 SELL1 40 MAR1"},
    {"change_selling_price_for_margin", {}, "1.00 COST3 1.25 SELL2", change(2, "2"), "1.00 COST3 2 SELL2"},
    {"adding_machine_change", mode(kAdding), "10 + 2 - 7 + =", change(2, "3"), "10 + 3 - 7 + ="},
    {"adding_machine_numbered", [] { auto s = numbered(); s.emulation = kAdding; return s; }(), "10 + 2 - 7 + =", change(3, "9"), "10 + 2 - 9 + ="},
    {"spreadsheet_change", mode(EmulationMode::Spreadsheet), "10 - 4 =", change(2, "1"), "10 - 1 ="},
    {"percent_mode_0", mode(kCalculator, 0), "200 * 5 %", change(2, "10"), "200 * 10 %"},
    {"percent_mode_1", mode(kCalculator, 1), "200 + 5 % =", change(2, "10"), "200 + 10 % ="},
    {"percent_mode_2", mode(kCalculator, 2), "200 * 5 % =", change(1, "300"), "300 * 5 % ="},
    {"percent_mode_3", mode(kCalculator, 3), "200 = 5 % =", change(1, "300"), "300 = 5 % ="},
    {"percent_mode_4", mode(kCalculator, 4), "200 + 5 % =", change(1, "300"), "300 + 5 % ="},
    {"percent_mode_4_percent_figure", mode(kCalculator, 4), "200 + 5 % =", change(2, "10"), "200 + 10 % ="},
    {"mark_plus_to_minus", {}, "10 + 20 + 30 =", markOf(2, PendingOp::Subtract), "10 - 20 + 30 ="},
    {"mark_times_to_divide", {}, "10 + 2 * 3 =", markOf(3, PendingOp::Divide), "10 + 2 / 3 ="},
    {"adding_machine_mark", mode(kAdding), "10 + 2 - =", markOf(2, PendingOp::Add), "10 + 2 + ="},
    {"delete_middle", {}, "10 + 20 + 30 =", remove(2), "10 + 30 ="},
    {"delete_first", {}, "10 + 20 + 30 =", remove(1), "20 + 30 ="},
    {"delete_numbered", numbered(), "10 + 20 + 30 =", remove(3), "10 + 20 ="},
    {"adding_machine_delete", mode(kAdding), "10 + 20 + 30 + =", remove(2), "10 + 30 + ="},
    {"insert_middle", {}, "10 + 30 =", insert(2, "20"), "10 + 20 + 30 ="},
    {"insert_first", {}, "10 + 30 =", insert(1, "5"), "5 + 10 + 30 ="},
    {"insert_numbered_average", numbered(), "10 + 30 =", insert(2, "20"), "10 + 20 + 30 ="},
    {"adding_machine_insert", mode(kAdding), "10 + 30 + =", insert(2, "20"), "10 + 20 + 30 + ="},
};

// Each instantiation is named after its case's name field through caseName.
INSTANTIATE_TEST_SUITE_P(Cases, EditEqualsTyping, ::testing::ValuesIn(kReplayCases),
                         [](const auto& param) { return test_names::caseName(param.param.name); });

// Fixture whose engines all report to the one shared host, with default settings unless a test
// passes others.
class RunEditTest : public ::testing::Test {
 protected:
  CalculatorEngine makeEngine(EngineSettings settings = {}) { return CalculatorEngine(host, settings, fivePercentTax); }
  RecordingHost host;
};

// The same figure corrected twice shows only the latest value and a single mark on its line. The
// stored correction keeps the first value, 20. with its + mark, not the 25 in between.
TEST_F(RunEditTest, TheCorrectedLineIsMarkedAndKeepsItsFirstValue) {
  auto engine = makeEngine();
  pressKeys(engine, "10 + 20 + 30 =");
  ASSERT_FALSE(engine.editRun(change(2, "25")));
  ASSERT_FALSE(engine.editRun(change(2, "26")));
  EXPECT_EQ(engine.tape().line(1), "+  26. \u2039");
  EXPECT_EQ(engine.tape().line(0), "10.");
  EXPECT_EQ(engine.tape().line(2), "+  30.");
  EXPECT_EQ(engine.display(), "66");
  const auto& steps = engine.runSteps();
  // enteredNumbers()[1] is figure 2, and its first member indexes runSteps, where the step's
  // correction is kept.
  const auto& correction = steps[engine.enteredNumbers()[1].first].correction;
  ASSERT_TRUE(correction);
  EXPECT_EQ(correction->value, "20.");
  EXPECT_EQ(correction->mark, "+");
  EXPECT_EQ(engine.enteredNumberOnLine(1), 2u);
}

TEST_F(RunEditTest, OnlyLinesOfEnteredNumbersCanBeEdited) {
  auto engine = makeEngine();
  pressKeys(engine, "10 + 20 =");
  // 10. / +  20. / ---- / Running SubTotal  30 / (empty)
  EXPECT_EQ(engine.enteredNumberOnLine(0), 1u);
  EXPECT_EQ(engine.enteredNumberOnLine(1), 2u);
  // The rule line, the subtotal line, the empty last line and lines past the end have no entered
  // figure.
  EXPECT_FALSE(engine.enteredNumberOnLine(2));
  EXPECT_FALSE(engine.enteredNumberOnLine(3));
  EXPECT_FALSE(engine.enteredNumberOnLine(40));
}

// CE leaves 0. on the cleared figure's line, which is then not editable. Once 4 is typed the line
// maps to figure 3, after 10 and the cleared 3.
TEST_F(RunEditTest, AFigureWrittenOverIsNotEditable) {
  auto engine = makeEngine();
  pressKeys(engine, "10 + 3 CE");
  // CE showed the empty entry where 3 was.
  EXPECT_EQ(engine.tape().line(1), "+  0.");
  EXPECT_FALSE(engine.enteredNumberOnLine(1));
  pressKeys(engine, "4");
  EXPECT_EQ(engine.enteredNumberOnLine(1), 3u);
}

// Changing the 5 to 0 makes the later division fail during replay. The refusal text is returned
// rather than shown to the host, and the tape, display and undo history stay as they were.
TEST_F(RunEditTest, AnEditThatMakesALaterStepFailIsRefused) {
  auto engine = makeEngine();
  pressKeys(engine, "10 / 5 = 3 +");
  const std::string tape = engine.tape().text();
  const auto refused = engine.editRun(change(2, "0"));
  ASSERT_TRUE(refused);
  EXPECT_EQ(*refused, "You cannot divide by zero!");
  EXPECT_EQ(engine.tape().text(), tape);
  EXPECT_EQ(engine.display(), "3");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(engine.canUndoEdit());
  // The run is as it was: a good edit still goes through.
  ASSERT_FALSE(engine.editRun(change(2, "2")));
  EXPECT_EQ(engine.tape().line(3), "Running SubTotal  5");
}

// Each bad edit is refused with a reason and leaves the tape as it was. The cases are: a number
// outside 1 to the count of figures, text that does not parse as one figure, a 17-digit figure
// beyond 16 characters, a mark on the first figure, which has none, and a mark other than the four
// operations.
TEST_F(RunEditTest, BadEditsAreRefusedWithAReason) {
  auto engine = makeEngine();
  pressKeys(engine, "10 + 20 =");
  const std::string tape = engine.tape().text();
  struct Case {
    RunEdit edit;
    const char* says;
  } cases[] = {
      {change(3, "1"), "no entered number 3"},
      {change(0, "1"), "no entered number 0"},
      {change(1, "abc"), "not a figure"},
      {change(1, "1.2.3"), "not a figure"},
      {change(1, ""), "not a figure"},
      {change(1, "-"), "not a figure"},
      {change(1, "12345678901234567"), "16 characters"},
      {insert(1, "x"), "not a figure"},
      {markOf(1, PendingOp::Subtract), "has no operation mark"},
      {markOf(2, PendingOp::Percent), "must be one of"},
  };
  for (const auto& c : cases) {
    const auto refused = engine.editRun(c.edit);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find(c.says), std::string::npos) << *refused;
    EXPECT_EQ(engine.tape().text(), tape);
  }
}

// Edits stack. Each undo steps back one edit, and an undo with nothing left returns a message and
// changes nothing. Two redos restore the state after both edits, and a new edit after an undo
// clears what could be redone.
TEST_F(RunEditTest, UndoAndRedoGoBackToTheStartOfTheRun) {
  auto engine = makeEngine();
  pressKeys(engine, "10 + 20 + 30 =");
  const std::string original = engine.tape().text();
  ASSERT_FALSE(engine.editRun(change(1, "11")));
  const std::string first = engine.tape().text();
  ASSERT_FALSE(engine.editRun(remove(3)));
  const std::string second = engine.tape().text();
  EXPECT_EQ(engine.display(), "31");

  ASSERT_FALSE(engine.undoEdit());
  EXPECT_EQ(engine.tape().text(), first);
  ASSERT_FALSE(engine.undoEdit());
  EXPECT_EQ(engine.tape().text(), original);
  EXPECT_EQ(engine.display(), "60");
  EXPECT_FALSE(engine.canUndoEdit());
  EXPECT_TRUE(engine.undoEdit());  // nothing left: said, nothing changes
  EXPECT_EQ(engine.tape().text(), original);

  ASSERT_FALSE(engine.redoEdit());
  ASSERT_FALSE(engine.redoEdit());
  EXPECT_EQ(engine.tape().text(), second);
  EXPECT_FALSE(engine.canRedoEdit());
  // A new edit drops what could be redone.
  ASSERT_FALSE(engine.undoEdit());
  ASSERT_FALSE(engine.editRun(change(2, "2")));
  EXPECT_FALSE(engine.canRedoEdit());
}

// Undoing after more keys restores the run as first typed while keeping the later keys, the same
// as typing them all without the edit.
TEST_F(RunEditTest, UndoKeepsTheKeysPressedAfterTheEdit) {
  auto engine = makeEngine();
  pressKeys(engine, "10 + 20 =");
  ASSERT_FALSE(engine.editRun(change(2, "5")));
  pressKeys(engine, "1 + 1 =");
  ASSERT_FALSE(engine.undoEdit());

  RecordingHost typedHost;
  CalculatorEngine typed(typedHost, {}, fivePercentTax);
  pressKeys(typed, "10 + 20 = 1 + 1 =");
  EXPECT_EQ(engine.tape().text(), typed.tape().text());
}

TEST_F(RunEditTest, StepsFromOutsideEndTheRun) {
  auto engine = makeEngine();
  pressKeys(engine, "10 + 20 +");
  engine.setEntryValue(0.5, true);  // a scientific key's result
  pressKeys(engine, "1 =");
  // The numbers before the value given from outside cannot be replayed.
  EXPECT_FALSE(engine.enteredNumberOnLine(0));
  EXPECT_FALSE(engine.enteredNumberOnLine(1));
  ASSERT_EQ(engine.enteredNumbers().size(), 1u);
  EXPECT_EQ(engine.runFirstLine(), 2u);

  // A line a dialog printed ends the run too, until the next key starts one.
  engine.tape().commitLine({.value = "Currency conversion:", .label = {}, .print = false, .raw = true}, engine.tapeContext());
  EXPECT_FALSE(engine.runFirstLine());
  EXPECT_TRUE(engine.editRun(change(1, "2")));
  pressKeys(engine, "4 +");
  EXPECT_EQ(engine.enteredNumbers().size(), 1u);
  EXPECT_EQ(engine.enteredNumberOnLine(engine.tape().lineCount() - 2), 1u);
}

// Different settings end the run, while setting the same settings again keeps it. Clearing the
// tape partway through leaves only the figures typed after it, here the 7.
TEST_F(RunEditTest, ASettingChangeOrAClearedTapeStartsANewRun) {
  auto engine = makeEngine();
  pressKeys(engine, "10 + 20 =");
  EngineSettings precise;
  precise.precisionCode = 3;
  engine.setSettings(precise);
  EXPECT_TRUE(engine.enteredNumbers().empty());
  EXPECT_FALSE(engine.enteredNumberOnLine(0));
  pressKeys(engine, "5 + CLEARTAPE 7 +");
  ASSERT_EQ(engine.enteredNumbers().size(), 1u);
  EXPECT_EQ(engine.enteredNumbers()[0].value, "7.");
  // The same settings again keep the run.
  engine.setSettings(precise);
  EXPECT_EQ(engine.enteredNumbers().size(), 1u);
}

// A number given as text through enterTypedNumber is a figure of the run like typed digits.
// Changing figure 1 to 20 gives 22.5, then changing figure 2 to 3 gives 23.
TEST_F(RunEditTest, PastedNumbersAreReplayed) {
  auto engine = makeEngine();
  pressKeys(engine, "10 +");
  engine.enterTypedNumber("2.5");
  pressKeys(engine, "=");
  ASSERT_FALSE(engine.editRun(change(1, "20")));
  EXPECT_EQ(engine.display(), "22.5");
  ASSERT_FALSE(engine.editRun(change(2, "3")));
  EXPECT_EQ(engine.display(), "23");
}

// In percent mode 1 the 5 % after 200 + is printed as its converted 0.05, yet the line still maps
// to figure 2.
TEST_F(RunEditTest, PercentModeOneLineShowsTheConvertedFigureAndStaysEditable) {
  auto engine = makeEngine({.emulation = EmulationMode::Calculator, .percentMode = 1});
  pressKeys(engine, "200 + 5 %");
  EXPECT_EQ(engine.tape().line(1), "+  0.05");
  EXPECT_EQ(engine.enteredNumberOnLine(1), 2u);
}

// Turns a spaced key string into Key values. A word of only digits and points becomes one key per
// character, the six symbols map directly, and any other word is looked up by keyFromName.
std::vector<Key> keysOf(std::string_view sequence) {
  std::vector<Key> keys;
  std::istringstream words{std::string(sequence)};
  std::string word;
  const std::pair<const char*, Key> symbols[] = {{"+", Key::ADD}, {"-", Key::SUB}, {"*", Key::MUL},
                                                 {"/", Key::DIV}, {"=", Key::EQU}, {"%", Key::PERC}};
  while (words >> word) {
    if (word.find_first_not_of("0123456789.") == std::string::npos) {
      for (const char c : word) keys.push_back(c == '.' ? Key::DECIMAL : digitKey(c - '0'));
      continue;
    }
    const auto symbol = std::find_if(std::begin(symbols), std::end(symbols), [&](const auto& s) { return word == s.first; });
    keys.push_back(symbol != std::end(symbols) ? symbol->second : *keyFromName(word));
  }
  return keys;
}

// Seeded random runs in every mode and percent mode: an accepted edit leaves the engine
// exactly as typing the edited key list into a fresh engine does.
TEST(RandomRunEdits, ReplayEqualsTypingTheEditedKeys) {
  // Words the random runs draw from, mixing figures, operations, sign, clearing, memory, tax and
  // margin keys.
  const char* const words[] = {"12", "7.5", "0", "300", "+", "-", "*", "/", "=", "%", "POSNEG", "BACK", "CE", "C",
                               "M+", "MS", "MR", "TAX", "SELL1", "MAR1", "COST2", "MAR2", "COST3", "SELL2", "DEL"};
  // A fixed seed, so every run of the test draws the same key lists and edits.
  std::mt19937 random(31);
  int accepted = 0;
  for (int round = 0; round < 300; ++round) {
    EngineSettings settings;
    // The round number varies the settings. Emulation cycles through three modes, percent mode
    // through 5 values once every three rounds, numbering every other round, averaging two rounds
    // in four, and precision code through 0 to 6.
    settings.emulation = static_cast<EmulationMode>(round % 3);
    settings.percentMode = (round / 3) % 5;
    settings.numbering = round % 2 == 0;
    settings.average = round % 4 < 2;
    settings.precisionCode = round % 7;
    RecordingHost host;
    CalculatorEngine edited(host, settings, fivePercentTax);
    std::string keys;
    // 24 words per round; a figure word becomes several keys when converted.
    for (int i = 0; i < 24; ++i) keys += std::string(words[random() % std::size(words)]) + " ";
    const std::vector<Key> pressed = keysOf(keys);
    for (const Key key : pressed) edited.press(key);
    // A run with no entered figure has nothing to edit and is skipped.
    if (edited.enteredNumbers().empty()) continue;
    // The keys before the run (a cleared tape starts a new one) are typed as they were.
    const std::size_t beforeRun = pressed.size() - edited.runSteps().size();
    const std::size_t number = random() % edited.enteredNumbers().size() + 1;
    // The kind comes from four values, the figure is 4.25 or -9, and the mark is one of the four
    // operations. Many such edits are refused, and then the only check is that the tape is
    // untouched.
    const RunEditKind kind = static_cast<RunEditKind>(random() % 4);
    const PendingOp marks[] = {PendingOp::Add, PendingOp::Subtract, PendingOp::Multiply, PendingOp::Divide};
    const RunEdit edit{kind, number, random() % 2 == 0 ? "4.25" : "-9", marks[random() % 4]};

    // planEdit runs on the same steps before editRun, so an accepted edit can be checked to have
    // been planned as a StepsChange.
    const auto planned = planEdit(edited.runSteps(), edited.enteredNumbers(), edit,
                                  settings.emulation == EmulationMode::AddingMachine);
    const std::string before = edited.tape().text();
    const auto refused = edited.editRun(edit);
    if (refused) {
      EXPECT_EQ(edited.tape().text(), before) << keys;
      continue;
    }
    ++accepted;
    ASSERT_TRUE(std::holds_alternative<StepsChange>(planned));
    RecordingHost typedHost;
    CalculatorEngine typed(typedHost, settings, fivePercentTax);
    for (std::size_t i = 0; i < beforeRun; ++i) typed.press(pressed[i]);
    // The typed engine replays the edited steps themselves. A step with typed text goes in through
    // enterTypedNumber, and every other step goes in as its key.
    for (const RunStep& step : edited.runSteps()) {
      if (step.typed.empty())
        typed.press(step.key);
      else
        typed.enterTypedNumber(step.typed);
    }
    EXPECT_EQ(withoutMarks(edited.tape().text()), typed.tape().text()) << keys << " edit " << static_cast<int>(kind) << " of " << number;
    EXPECT_EQ(edited.display(), typed.display()) << keys;
    EXPECT_EQ(edited.accumulator(), typed.accumulator()) << keys;
    EXPECT_EQ(edited.memory(), typed.memory()) << keys;
    EXPECT_EQ(edited.grandTotalRegister(), typed.grandTotalRegister()) << keys;
    EXPECT_EQ(edited.tape().itemCounter(), typed.tape().itemCounter()) << keys;
    // Undo gives back the tape the keys gave.
    ASSERT_FALSE(edited.undoEdit()) << keys;
    EXPECT_EQ(edited.tape().text(), before) << keys;
  }
  // More than 100 of the 300 rounds must be accepted, so the replay comparison is exercised often.
  EXPECT_GT(accepted, 100) << accepted;
}

// Lines split on CRLF, an empty line between two breaks counts, and the text after the last break
// is a line. Reading past the end gives empty text. appendToLines adds text at the end of each
// given line. Removing the trailing break keeps 4 lines here because the text ends in live.
// setText with LF gives 2 lines, and a cleared tape still has one empty line.
TEST(TapeLines, CountedAndMarked) {
  Tape tape;
  tape.appendText("a\r\nbb\r\n\r\nlive");
  EXPECT_EQ(tape.lineCount(), 4u);
  EXPECT_EQ(tape.line(1), "bb");
  EXPECT_EQ(tape.line(3), "live");
  EXPECT_EQ(tape.line(9), "");
  tape.appendToLines({0, 2, 3}, "<");
  EXPECT_EQ(tape.text(), "a<\r\nbb\r\n<\r\nlive<");
  tape.removeTrailingLineBreak();
  EXPECT_EQ(tape.lineCount(), 4u);
  tape.setText("x\ny");
  EXPECT_EQ(tape.lineCount(), 2u);
  tape.clear();
  EXPECT_EQ(tape.lineCount(), 1u);
}

}  // namespace
}  // namespace zentivo::core
