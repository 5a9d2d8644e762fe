/*
 * Holds the formula panel's four states and a copy of the formula list from the settings file. The
 * formula key leads from Hidden to ListShown. Add and edit lead to Adding or Editing, and accept
 * and cancel lead back to ListShown. Activate or cancel in the list returns to Hidden. Each write
 * goes through changeFile, which rereads the file under its lock and, on success, takes the file's
 * list as the new copy.
 */
#include "scientific/formula_panel_model.h"

#include "scientific/formula_list.h"
#include "scientific/formula_texts.h"
#include "settings/ini_file.h"
#include "settings/ini_file_update.h"

namespace zentivo::scientific {

FormulaPanelModel::FormulaPanelModel(std::filesystem::path settingsFile) : file_(std::move(settingsFile)) {
  formulas_ = FormulaList::read(settings::IniFile::load(file_)).texts();
  if (!formulas_.empty()) selected_ = 0;
}

void FormulaPanelModel::select(std::optional<std::size_t> index) {
  // An index past the end clears the selection: with three formulas, select(3) leaves none
  // selected.
  selected_ = index && *index < formulas_.size() ? index : std::nullopt;
}

bool FormulaPanelModel::formulaKey() {
  if (state_ != FormulaPanelState::Hidden) return false;
  state_ = FormulaPanelState::ListShown;
  return true;
}

std::string FormulaPanelModel::add() {
  state_ = FormulaPanelState::Adding;
  editing_.reset();
  return {};
}

std::string FormulaPanelModel::edit() {
  if (!selected_) return add();
  state_ = FormulaPanelState::Editing;
  editing_ = selected_;
  return formulas_[*selected_];
}

std::string FormulaPanelModel::selectedText() const { return selected_ ? formulas_[*selected_] : std::string(); }

template <typename Change>
std::optional<std::string> FormulaPanelModel::changeFile(Change change) {
  // The file as it is now, under its lock, so values written since the panel loaded (by
  // the options sheet or a `zentivo formula` run) are kept.
  std::vector<std::string> saved;
  const auto failed = settings::updateIniFile(file_, [&](settings::IniFile& ini) {
    FormulaList list = FormulaList::read(ini);
    change(list, ini);
    // Copied inside the update so formulas_ changes only when the write succeeds; on failure the
    // old copy stays.
    saved = list.texts();
    return true;
  });
  if (failed) return formula_texts::notSaved(*failed);
  formulas_ = std::move(saved);
  return std::nullopt;
}

std::optional<std::string> FormulaPanelModel::removeSelected() {
  if (!selected_) return std::nullopt;
  const std::size_t index = *selected_;
  const std::string text = formulas_[index];
  const auto failed = changeFile([&](FormulaList& list, settings::IniFile& ini) {
    // Only the formula the user confirmed, even when the file changed meanwhile.
    if (index < list.size() && list.texts()[index] == text) list.remove(ini, index);
  });
  // The first item is selected again afterwards, whether or not the write failed.
  select(formulas_.empty() ? std::nullopt : std::optional<std::size_t>(0));
  return failed;
}

FormulaAcceptance FormulaPanelModel::accept(std::string_view text) {
  if (state_ != FormulaPanelState::Adding && state_ != FormulaPanelState::Editing) return {};
  const bool adding = state_ == FormulaPanelState::Adding;
  // The edit box closes before the check, so a rejected text also returns the panel to the list.
  state_ = FormulaPanelState::ListShown;
  const AnnotatedResult check = checkBeforeStoring(text);
  if (!check.success) return {.stored = false, .message = check.resultText};

  const std::optional<std::size_t> index = editing_;
  // The edited item's text as loaded. If the file holds something else at that index by now,
  // nothing is replaced and stored comes back false with no message.
  const std::string before = index && *index < formulas_.size() ? formulas_[*index] : std::string();
  bool changed = false;
  const auto failed = changeFile([&](FormulaList& list, settings::IniFile& ini) {
    if (adding) {
      list.add(ini, text);
      changed = true;
    } else if (index && *index < list.size() && list.texts()[*index] == before) {
      // Only the formula opened for editing, even when the file changed meanwhile.
      list.replace(ini, *index, text);
      changed = true;
    }
  });
  editing_.reset();
  select(0);
  if (failed) return {.stored = false, .message = failed};
  return {.stored = changed, .message = std::nullopt};
}

void FormulaPanelModel::cancel() {
  switch (state_) {
    case FormulaPanelState::Hidden: return;
    case FormulaPanelState::ListShown:
      // chosen_ is cleared only when cancel hides the list; closing the edit box keeps it.
      chosen_.clear();
      state_ = FormulaPanelState::Hidden;
      return;
    case FormulaPanelState::Adding:
    case FormulaPanelState::Editing:
      editing_.reset();
      state_ = FormulaPanelState::ListShown;
      return;
  }
}

FormulaActivation FormulaPanelModel::activate(std::size_t index) {
  if (index >= formulas_.size()) return {};
  switch (state_) {
    case FormulaPanelState::ListShown:
      // Kept for chosenFormula, and the panel hides so the formula can run.
      chosen_ = formulas_[index];
      state_ = FormulaPanelState::Hidden;
      return {.run = chosen_, .editText = std::nullopt};
    case FormulaPanelState::Adding:
    case FormulaPanelState::Editing:
      // While adding or editing, a double click copies the item into the edit box and leaves the
      // state as it is.
      return {.run = std::nullopt, .editText = formulas_[index]};
    case FormulaPanelState::Hidden: break;
  }
  return {};
}

}  // namespace zentivo::scientific
