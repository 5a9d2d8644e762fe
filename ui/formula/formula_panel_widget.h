#pragma once
// The formula panel of the tape window: the list of stored formulas with Add, Delete,
// Edit and Cancel, and while adding or editing the edit box with OK and Cancel. The
// keypad types into the edit box through the formula capture rule; a double click (or
// Enter) on the list runs a formula in the calculator window.
#include <QWidget>
#include <filesystem>
#include <string_view>

#include "scientific/formula_panel.h"
#include "scientific/formula_panel_model.h"

class QLineEdit;
class QListWidget;

namespace zentivo::ui {

class SkinButton;

class CFormulaPanel : public QWidget, public scientific::FormulaPanel {
  Q_OBJECT
 public:
  CFormulaPanel(std::filesystem::path settingsFile, QWidget* parent = nullptr);

  scientific::FormulaPanelState state() const override { return model_.state(); }
  void appendToFormula(std::string_view text) override;

  // The "Formula" key: shows the list when the panel is hidden.
  void formulaKey();
  // Enter and Escape while the panel is shown; true when the key was used.
  bool takeKey(int qtKey);
  // True while the edit box or the list has the keyboard: typing goes there.
  bool hasKeyboard() const;

  QListWidget* list() const { return list_; }
  QLineEdit* editBox() const { return edit_; }
  SkinButton* button(const QString& resourceName) const;

 signals:
  // The panel was shown or hidden: the tape window swaps it with the tape field.
  void shownChanged(bool shown);
  // A formula was chosen from the list; the panel is hidden again.
  void runRequested(const QString& formula);

 private:
  void addClicked();
  void editClicked();
  void deleteClicked();
  void okClicked();
  void cancelClicked();
  void activateRow(int row);
  void accept();
  void showState();
  void fillList();
  void openEditBox(const std::string& text);

  scientific::FormulaPanelModel model_;
  QListWidget* list_;
  QLineEdit* edit_;
  SkinButton* add_;
  SkinButton* delete_;
  SkinButton* editButton_;
  SkinButton* ok_;
  SkinButton* cancel_;
  bool filling_ = false;
};

}  // namespace zentivo::ui
