#pragma once
// A list field of a calculator dialog: a growable list of values, one per row.
// Rows are edited in place; "Add" appends the value typed below the list,
// "Remove" drops the selected row. Its text is the values joined by ",".
#include <QWidget>
#include <string>

class QLineEdit;
class QListWidget;

namespace zentivo::ui::financial {

class CListFieldEditor : public QWidget {
  Q_OBJECT

 public:
  explicit CListFieldEditor(QWidget* parent = nullptr);

  // The field's label, from which the list and the entry box take their names.
  void setFieldName(const QString& label);

  std::string text() const;
  void setText(const std::string& text);

  void addValue(const QString& value);
  void removeSelected();

  QListWidget* rows() const { return rows_; }
  QLineEdit* entry() const { return entry_; }

 protected:
  // Return in the value box adds the value instead of reaching the dialog.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void addEntry();

  QListWidget* rows_ = nullptr;
  QLineEdit* entry_ = nullptr;
};

}  // namespace zentivo::ui::financial
