#pragma once
// What the formula panel of the tape window does, without the window: its four states,
// the list with its selection, and the changes it writes to the settings file at once.
// The window shows the states, owns the edit box and shows the messages returned here.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scientific/formula_panel.h"
#include "scientific/user_formula.h"

namespace zentivo::scientific {

// What a double click (or OK in the list state) asks of the window.
struct FormulaActivation {
  std::optional<std::string> run;       // the chosen formula: hide the panel and run it
  std::optional<std::string> editText;  // adding or editing: the edit box's new text
};

struct FormulaAcceptance {
  bool stored = false;
  std::optional<std::string> message;  // the check's result text, or a storage failure
};

class FormulaPanelModel {
 public:
  // Loads the list from the settings file; the first item is selected when there is one.
  explicit FormulaPanelModel(std::filesystem::path settingsFile);

  FormulaPanelState state() const { return state_; }
  const std::vector<std::string>& formulas() const { return formulas_; }
  std::optional<std::size_t> selected() const { return selected_; }
  void select(std::optional<std::size_t> index);
  const std::string& chosenFormula() const { return chosen_; }

  // The "Formula" key: shows the list when the panel is hidden; false in any other state.
  bool formulaKey();
  // Add, and Edit (which adds when nothing is selected): the edit box's starting text.
  std::string add();
  std::string edit();
  // Delete after its confirmation: the selected formula leaves the list and the file.
  // Nothing is removed or written without a selection. A message when the file could
  // not be written.
  std::optional<std::string> removeSelected();
  // The text the confirmation names: the selected formula, or empty.
  std::string selectedText() const;
  // Enter or OK while adding or editing: the check, then the list and the file.
  FormulaAcceptance accept(std::string_view text);
  // Cancel or Escape: closes the edit box, or hides the list.
  void cancel();
  // A double click on an item, or OK in the list state on the selected one.
  FormulaActivation activate(std::size_t index);

 private:
  // Applies a change to the list as the file holds it now, under the file's lock; the
  // message saying why it was not saved, or nothing.
  template <typename Change>
  std::optional<std::string> changeFile(Change change);

  std::filesystem::path file_;
  std::vector<std::string> formulas_;
  std::optional<std::size_t> selected_;
  std::optional<std::size_t> editing_;  // the item being edited, in the editing state
  FormulaPanelState state_ = FormulaPanelState::Hidden;
  std::string chosen_;
};

}  // namespace zentivo::scientific
