/*
 * Builds the formula panel's widgets around a FormulaPanelModel, which holds the formulas, the
 * selection and the panel state (hidden, list shown, adding or editing). Each button click or key
 * calls the model first. fillList then rebuilds the list from the model, and showState sets which
 * widgets are visible for the new state. The filling_ flag stops the list's own row-change signal
 * from writing a selection back into the model while the list is being refilled. A chosen formula
 * leaves through runRequested, and shownChanged tells the owner when the panel appears or goes
 * away.
 */
#include "ui/formula/formula_panel_widget.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QVBoxLayout>

#include "scientific/formula_texts.h"
#include "settings/formula_store.h"
#include "ui/app/message_box.h"
#include "window_kit/qt_text.h"
#include "window_kit/skin/skin_button.h"

namespace zentivo::ui {
namespace {

using scientific::FormulaPanelState;

SkinButton* panelButton(const char* resource, const char* label, QWidget* parent) {
  auto* button = new SkinButton(QString::fromLatin1(resource), QString::fromLatin1(label), KeyStyle::Panel, parent);
  button->setFixedSize(58, 24);
  // Unlike the keypad's keys, the panel's buttons are reached by Tab and pressed by Space.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

bool askToDelete(QWidget* parent, const std::string& formula) {
  QString question = fromView(scientific::formula_texts::kDeleteQuestion);
  // Each "%s" in the question is replaced with the formula text.
  question.replace(QStringLiteral("%s"), fromView(formula));
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(kProgramTitle), question,
                  QMessageBox::Ok | QMessageBox::Cancel, parent);
  // Only OK confirms the delete; Cancel or closing the box returns false.
  return box.exec() == QMessageBox::Ok;
}

}  // namespace

CFormulaPanel::CFormulaPanel(std::filesystem::path settingsFile, QWidget* parent)
    : QWidget(parent),
      model_(std::move(settingsFile)),
      list_(new QListWidget(this)),
      edit_(new QLineEdit(this)),
      add_(panelButton("FORMULA_ADD", "Add", this)),
      delete_(panelButton("FORMULA_DEL", "Delete", this)),
      editButton_(panelButton("FORMULA_EDIT", "Edit", this)),
      ok_(panelButton("FORMULA_OK", "OK", this)),
      cancel_(panelButton("FORMULA_CANCEL", "Cancel", this)) {
  setObjectName(QStringLiteral("formulaPanel"));
  list_->setObjectName(QStringLiteral("formulaList"));
  list_->setAccessibleName(QStringLiteral("Formulas"));
  list_->setStyleSheet(QStringLiteral(
      "QListWidget { background: #fffdf0; color: #202020; font: 13px 'DejaVu Sans Mono'; border: 1px solid #d8d2b8; }"
      " QListWidget::item:selected { background: #3a3e43; color: #f3f0e8; }"));
  edit_->setObjectName(QStringLiteral("formulaEdit"));
  edit_->setAccessibleName(QStringLiteral("Formula"));
  // The edit box refuses text longer than settings::kLongestFormula characters.
  edit_->setMaxLength(static_cast<int>(settings::kLongestFormula));
  edit_->setStyleSheet(QStringLiteral("QLineEdit { font: 13px 'DejaVu Sans Mono'; padding: 2px; }"));
  edit_->setPlaceholderText(QStringLiteral("x^2+y, sin(a)*b ..."));

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(6);
  // Stretch on both sides: OK and Cancel stand in the centre once the others are hidden.
  buttons->addStretch(1);
  for (SkinButton* button : {add_, delete_, editButton_, ok_, cancel_}) buttons->addWidget(button);
  buttons->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(list_, 1);
  layout->addWidget(edit_);
  layout->addLayout(buttons);

  connect(add_, &SkinButton::clicked, this, &CFormulaPanel::addClicked);
  connect(editButton_, &SkinButton::clicked, this, &CFormulaPanel::editClicked);
  connect(delete_, &SkinButton::clicked, this, &CFormulaPanel::deleteClicked);
  connect(ok_, &SkinButton::clicked, this, &CFormulaPanel::okClicked);
  connect(cancel_, &SkinButton::clicked, this, &CFormulaPanel::cancelClicked);
  // clear() and setCurrentRow() inside fillList emit this signal too. filling_ blocks those calls
  // so the model's selection is not overwritten, and row -1 (no current row) clears the selection.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_) model_.select(row < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(row)));
  });
  connect(list_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { activateRow(list_->row(item)); });

  fillList();
  showState();
}

// Finds a button by its resource name, e.g. "FORMULA_OK". Any other name gives nullptr.
SkinButton* CFormulaPanel::button(const QString& resourceName) const {
  for (SkinButton* b : {add_, delete_, editButton_, ok_, cancel_})
    if (b->resourceName() == resourceName) return b;
  return nullptr;
}

void CFormulaPanel::appendToFormula(std::string_view text) {
  // Appends the text and moves the cursor to the end with no selection, so the next keypad text
  // follows it.
  edit_->setText(edit_->text() + fromView(text));
  edit_->end(false);
}

void CFormulaPanel::formulaKey() {
  // The model decides whether the key shows the list; when it returns false, the widgets and focus
  // are left alone.
  if (!model_.formulaKey()) return;
  showState();
  emit shownChanged(true);
  // Focus on the list makes hasKeyboard true, so typing and Enter go to the panel.
  list_->setFocus(Qt::OtherFocusReason);
}

bool CFormulaPanel::takeKey(int qtKey) {
  // While the panel is hidden, no key is taken and false lets the caller handle Enter and Escape
  // itself.
  if (model_.state() == FormulaPanelState::Hidden) return false;
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: okClicked(); return true;
    case Qt::Key_Escape: cancelClicked(); return true;
    default: return false;
  }
}

bool CFormulaPanel::hasKeyboard() const {
  return model_.state() != FormulaPanelState::Hidden && (edit_->hasFocus() || list_->hasFocus());
}

// The model enters the adding state and returns the text to start the edit box with; editClicked
// does the same for editing.
void CFormulaPanel::addClicked() { openEditBox(model_.add()); }

void CFormulaPanel::editClicked() { openEditBox(model_.edit()); }

void CFormulaPanel::openEditBox(const std::string& text) {
  edit_->setText(fromView(text));
  edit_->end(false);
  showState();
  edit_->setFocus(Qt::OtherFocusReason);
}

void CFormulaPanel::deleteClicked() {
  // Nothing to remove without a selection: no question either.
  if (!model_.selected()) return;
  if (!askToDelete(this, model_.selectedText())) return;
  // removeSelected may return a problem text. The list is refilled before that text is shown, so
  // the message appears over the updated list.
  const auto problem = model_.removeSelected();
  fillList();
  if (problem) showMessage(this, fromView(*problem));
}

void CFormulaPanel::okClicked() {
  switch (model_.state()) {
    case FormulaPanelState::ListShown:
      // In the list state, OK acts like a double click on the selected row; with nothing selected
      // it does nothing.
      if (model_.selected()) activateRow(static_cast<int>(*model_.selected()));
      return;
    case FormulaPanelState::Adding:
    case FormulaPanelState::Editing: accept(); return;
    case FormulaPanelState::Hidden: return;
  }
}

void CFormulaPanel::accept() {
  const scientific::FormulaAcceptance result = model_.accept(edit_->text().toStdString());
  // The edit box is cleared and the list refilled whatever the result, and only then is any
  // message from the model shown.
  edit_->clear();
  fillList();
  showState();
  if (result.message) showMessage(this, fromView(*result.message));
}

void CFormulaPanel::cancelClicked() {
  // The state is read before cancel() changes it. Only leaving the list state reports the panel as
  // hidden; cancelling an edit does not.
  const bool wasList = model_.state() == FormulaPanelState::ListShown;
  model_.cancel();
  edit_->clear();
  showState();
  if (wasList) emit shownChanged(false);
}

void CFormulaPanel::activateRow(int row) {
  // A row of -1, such as list_->row() gives for an item not in the list, is ignored.
  if (row < 0) return;
  const scientific::FormulaActivation activation = model_.activate(static_cast<std::size_t>(row));
  // An activation may carry text for the edit box, a formula to run, or both. showState brings the
  // widgets to the model's new state before the owner is told to run the formula.
  if (activation.editText) {
    edit_->setText(fromView(*activation.editText));
    edit_->end(false);
  }
  if (activation.run) {
    showState();
    emit shownChanged(false);
    emit runRequested(fromView(*activation.run));
  }
}

void CFormulaPanel::fillList() {
  filling_ = true;
  list_->clear();
  // Rows are added in the model's order, so each row index equals the model's formula index used
  // by select and activate.
  for (const std::string& text : model_.formulas()) list_->addItem(fromView(text));
  if (const auto selected = model_.selected()) list_->setCurrentRow(static_cast<int>(*selected));
  filling_ = false;
}

void CFormulaPanel::showState() {
  const FormulaPanelState state = model_.state();
  const bool editing = state == FormulaPanelState::Adding || state == FormulaPanelState::Editing;
  // The whole panel is hidden in the Hidden state. Add, Delete and Edit show only outside editing;
  // OK and the edit box show only while adding or editing; Cancel stays visible in every shown
  // state.
  setVisible(state != FormulaPanelState::Hidden);
  for (SkinButton* b : {add_, delete_, editButton_}) b->setVisible(!editing);
  ok_->setVisible(editing);
  edit_->setVisible(editing);
}

}  // namespace zentivo::ui
