#pragma once
// A widget standing for several fields of a calculator dialog at once (the
// statistics calculators' sample entry). The dialog reads each field's text
// from it and hands it the texts to show, as with its own editors.
#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <string>

namespace zentivo::ui::financial {

class CFieldGroupEditor : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  virtual bool edits(std::size_t field) const = 0;
  virtual std::string text(std::size_t field) const = 0;
  virtual void setText(std::size_t field, const std::string& text) = 0;

 signals:
  // Asks the dialog to set a field the group does not edit.
  void otherFieldSet(std::size_t field, const QString& text);
};

class UserPrompts;

// Makes the group editor of one opening of a dialog; an empty function for none.
using FieldGroupFactory = std::function<CFieldGroupEditor*(QWidget* parent, UserPrompts& prompts)>;

}  // namespace zentivo::ui::financial
