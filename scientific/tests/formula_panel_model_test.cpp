/*
 * Drives FormulaPanelModel over a real settings file. formulaKey moves Hidden to ListShown, add
 * and edit open Adding or Editing, accept stores and returns to ListShown, and cancel steps back
 * one state. Each change is applied to the file as it stands at that moment, so settings or
 * formulas written by others meanwhile are kept. Failures to save come back as a message and leave
 * the file untouched. One test forks ten processes to add formulas alongside an edit.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "scientific/formula_panel_model.h"
#include "scientific/tests/formula_test_file.h"

namespace zentivo::scientific {
namespace {

using Texts = std::vector<std::string>;
using State = FormulaPanelState;

// Two formulas, so indices 0 and 1 are valid.
constexpr const char* kTwo = "[Settings]\r\nFormulaCount=2\r\n[FormulaSetting]\r\nFormula1=x^2+y\r\nFormula2=sin(a)*b\r\n";

class FormulaPanelModelTest : public testing::FormulaFileTest {};

TEST_F(FormulaPanelModelTest, LoadsTheListAndSelectsTheFirst) {
  writeFile(kTwo);
  FormulaPanelModel panel(file());
  EXPECT_EQ(panel.formulas(), (Texts{"x^2+y", "sin(a)*b"}));
  EXPECT_EQ(panel.selected(), 0u);
  EXPECT_EQ(panel.state(), State::Hidden);
}

// formulaKey returns true only when it shows the list from Hidden. Pressed again in Adding, it
// returns false and changes nothing.
TEST_F(FormulaPanelModelTest, FormulaKeyShowsTheListOnlyWhenHidden) {
  FormulaPanelModel panel(file());
  EXPECT_FALSE(panel.selected().has_value());
  EXPECT_TRUE(panel.formulaKey());
  EXPECT_EQ(panel.state(), State::ListShown);
  panel.add();
  EXPECT_FALSE(panel.formulaKey());
  EXPECT_EQ(panel.state(), State::Adding);
}

// add starts with an empty edit text. The accepted text is stored as typed, capitals included, and
// the selection returns to the first formula.
TEST_F(FormulaPanelModelTest, AddingStoresTheTextAsTypedAndSelectsTheFirst) {
  writeFile(kTwo);
  FormulaPanelModel panel(file());
  panel.formulaKey();
  panel.select(1);
  EXPECT_EQ(panel.add(), "");
  const FormulaAcceptance accepted = panel.accept("SQRT(X)+H");
  EXPECT_TRUE(accepted.stored);
  EXPECT_FALSE(accepted.message.has_value());
  EXPECT_EQ(panel.state(), State::ListShown);
  EXPECT_EQ(panel.formulas(), (Texts{"x^2+y", "sin(a)*b", "SQRT(X)+H"}));
  EXPECT_EQ(panel.selected(), 0u);
  EXPECT_EQ(fileText(),
            "[Settings]\r\nFormulaCount=3\r\n[FormulaSetting]\r\nFormula1=x^2+y\r\nFormula2=sin(a)*b\r\n"
            "Formula3=SQRT(X)+H\r\n");
}

// accept checks the formula first. "0^0" is refused with the check's message, the edit box closes,
// and the file keeps its bytes.
TEST_F(FormulaPanelModelTest, AFailedCheckClosesTheEditBoxAndStoresNothing) {
  writeFile(kTwo);
  FormulaPanelModel panel(file());
  panel.formulaKey();
  panel.edit();
  const FormulaAcceptance refused = panel.accept("0^0");
  EXPECT_FALSE(refused.stored);
  EXPECT_EQ(refused.message, "1 ; Warning: 0^0 replaced by 1");
  EXPECT_EQ(panel.state(), State::ListShown);
  EXPECT_EQ(fileText(), kTwo);
}

// edit returns the selected text. Accepting replaces it in place, Formula2 here, and a fresh model
// reads the same list.
TEST_F(FormulaPanelModelTest, EditingReplacesTheItemAtItsPosition) {
  writeFile(kTwo);
  FormulaPanelModel panel(file());
  panel.formulaKey();
  panel.select(1);
  EXPECT_EQ(panel.edit(), "sin(a)*b");
  EXPECT_EQ(panel.state(), State::Editing);
  EXPECT_TRUE(panel.accept("cos(a)*b").stored);
  EXPECT_EQ(panel.formulas(), (Texts{"x^2+y", "cos(a)*b"}));
  EXPECT_EQ(panel.selected(), 0u);
  EXPECT_EQ(FormulaPanelModel(file()).formulas(), panel.formulas());
}

// With no selection, edit behaves like add: an empty text and the Adding state.
TEST_F(FormulaPanelModelTest, EditWithoutASelectionAdds) {
  writeFile(kTwo);
  FormulaPanelModel panel(file());
  panel.formulaKey();
  panel.select(std::nullopt);
  EXPECT_EQ(panel.edit(), "");
  EXPECT_EQ(panel.state(), State::Adding);
  EXPECT_TRUE(panel.accept("a+b").stored);
  EXPECT_EQ(panel.formulas(), (Texts{"x^2+y", "sin(a)*b", "a+b"}));
}

// A successful delete returns no message, and a fresh model reads the shortened list.
TEST_F(FormulaPanelModelTest, DeleteRemovesTheSelectedFormula) {
  writeFile(kTwo);
  FormulaPanelModel panel(file());
  panel.formulaKey();
  EXPECT_EQ(panel.selectedText(), "x^2+y");
  EXPECT_FALSE(panel.removeSelected().has_value());
  EXPECT_EQ(panel.formulas(), (Texts{"sin(a)*b"}));
  EXPECT_EQ(FormulaPanelModel(file()).formulas(), (Texts{"sin(a)*b"}));
}

// Without a selection, nothing is removed and the file is not even rewritten: its write time is
// unchanged.
TEST_F(FormulaPanelModelTest, DeleteWithoutASelectionRemovesAndWritesNothing) {
  writeFile(kTwo);
  const auto written = std::filesystem::last_write_time(file());
  FormulaPanelModel panel(file());
  panel.formulaKey();
  panel.select(std::nullopt);
  EXPECT_EQ(panel.selectedText(), "");
  EXPECT_FALSE(panel.removeSelected().has_value());
  EXPECT_EQ(panel.formulas().size(), 2u);
  EXPECT_EQ(fileText(), kTwo);
  EXPECT_EQ(std::filesystem::last_write_time(file()), written);
}

// The other writer's DecimPrecision=3 survives the add, so the file is read again before writing.
TEST_F(FormulaPanelModelTest, ChangesKeepWhatOthersWroteMeanwhile) {
  writeFile(kTwo);
  FormulaPanelModel panel(file());
  // The options sheet saved its precision meanwhile.
  writeFile("[Settings]\r\nDecimPrecision=3\r\nFormulaCount=2\r\n[FormulaSetting]\r\nFormula1=x^2+y\r\n"
            "Formula2=sin(a)*b\r\n");
  panel.formulaKey();
  panel.add();
  EXPECT_TRUE(panel.accept("a+b").stored);
  EXPECT_EQ(fileText(),
            "[Settings]\r\nDecimPrecision=3\r\nFormulaCount=3\r\n[FormulaSetting]\r\nFormula1=x^2+y\r\n"
            "Formula2=sin(a)*b\r\nFormula3=a+b\r\n");
}

// Index 0 now holds c*d in the file, not the x^2+y the model loaded, and the expected list keeps
// all three formulas.
TEST_F(FormulaPanelModelTest, DeleteRemovesOnlyTheConfirmedFormula) {
  writeFile(kTwo);
  FormulaPanelModel panel(file());
  // Another program put a formula in front of the list meanwhile.
  writeFile("[Settings]\r\nFormulaCount=3\r\n[FormulaSetting]\r\nFormula1=c*d\r\nFormula2=x^2+y\r\nFormula3=sin(a)*b\r\n");
  panel.formulaKey();
  panel.removeSelected();
  EXPECT_EQ(panel.formulas(), (Texts{"c*d", "x^2+y", "sin(a)*b"}));
}

// activate(1) from the list runs the formula and leaves it as chosenFormula. The first cancel
// closes the edit box, the second hides the list and clears the chosen formula, and nothing is
// written.
TEST_F(FormulaPanelModelTest, CancelClosesTheEditBoxThenHidesTheList) {
  writeFile(kTwo);
  FormulaPanelModel panel(file());
  panel.formulaKey();
  panel.activate(1);
  EXPECT_EQ(panel.chosenFormula(), "sin(a)*b");
  panel.formulaKey();
  panel.add();
  panel.cancel();
  EXPECT_EQ(panel.state(), State::ListShown);
  panel.cancel();
  EXPECT_EQ(panel.state(), State::Hidden);
  EXPECT_EQ(panel.chosenFormula(), "");
  EXPECT_EQ(fileText(), kTwo);
}

// While Adding, activating fills the edit box instead of running. From the list, it runs the
// formula and hides the panel. An index past the list runs nothing.
TEST_F(FormulaPanelModelTest, ActivatingRunsFromTheListAndFillsTheEditBoxWhileEditing) {
  writeFile(kTwo);
  FormulaPanelModel panel(file());
  panel.formulaKey();
  panel.add();
  const FormulaActivation intoEditBox = panel.activate(1);
  EXPECT_EQ(intoEditBox.editText, "sin(a)*b");
  EXPECT_FALSE(intoEditBox.run.has_value());
  EXPECT_EQ(panel.state(), State::Adding);
  panel.cancel();
  const FormulaActivation run = panel.activate(0);
  EXPECT_EQ(run.run, "x^2+y");
  EXPECT_EQ(panel.state(), State::Hidden);
  EXPECT_FALSE(panel.activate(5).run.has_value());
}

// A directory at the file's path makes the save fail with the reason given in the message.
TEST_F(FormulaPanelModelTest, AnUnwritableFileIsReported) {
  std::filesystem::create_directories(file());  // a folder where the file should be
  FormulaPanelModel panel(file());
  panel.formulaKey();
  panel.add();
  const FormulaAcceptance accepted = panel.accept("a+b");
  EXPECT_FALSE(accepted.stored);
  EXPECT_EQ(accepted.message, "The formula list could not be saved. " + file().string() + " is not a regular file.");
}

// kTwo followed by a MiB of ';' is over the limit. The model loads no formulas, refuses to save,
// and leaves the file byte for byte.
TEST_F(FormulaPanelModelTest, AFileTooLargeToReadIsNotWrittenOverAndTheReasonIsShown) {
  const std::string huge = std::string(kTwo) + std::string(1u << 20, ';');
  writeFile(huge);
  FormulaPanelModel panel(file());
  EXPECT_TRUE(panel.formulas().empty());
  panel.formulaKey();
  panel.add();
  const FormulaAcceptance accepted = panel.accept("a+b");
  EXPECT_FALSE(accepted.stored);
  EXPECT_EQ(accepted.message,
            "The formula list could not be saved. " + file().string() + " is larger than 1 MiB and was not read.");
  EXPECT_TRUE(panel.formulas().empty());
  EXPECT_EQ(fileText(), huge);
}

// Ten windows add a formula at the same moment, each in a process of its own, while this
// one edits the first: nothing is lost.
TEST_F(FormulaPanelModelTest, ChangesFromOtherProcessesAreKept) {
  writeFile(kTwo);
  FormulaPanelModel editor(file());
  editor.formulaKey();
  EXPECT_EQ(editor.edit(), "x^2+y");
  // Each child builds its own model from the file and adds one formula. It exits with 0 only if
  // the formula was stored. _exit skips the child's atexit handlers and static destructors.
  std::vector<pid_t> children;
  for (int i = 0; i < 10; ++i) {
    const pid_t pid = ::fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
      FormulaPanelModel panel(file());
      panel.formulaKey();
      panel.add();
      ::_exit(panel.accept("y+" + std::to_string(i)).stored ? 0 : 1);
    }
    children.push_back(pid);
  }
  // The edit is accepted while the children may still be writing.
  const FormulaAcceptance edited = editor.accept("x^3+y");
  for (const pid_t pid : children) {
    int status = -1;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_TRUE(edited.stored);
  const Texts stored = FormulaPanelModel(file()).formulas();
  // 12 means the two original formulas plus the ten added; the edited x^3+y stays first.
  ASSERT_EQ(stored.size(), 12u);
  EXPECT_EQ(stored[0], "x^3+y");
  EXPECT_EQ(stored[1], "sin(a)*b");
  for (int i = 0; i < 10; ++i) EXPECT_NE(std::find(stored.begin(), stored.end(), "y+" + std::to_string(i)), stored.end());
}

}  // namespace
}  // namespace zentivo::scientific
