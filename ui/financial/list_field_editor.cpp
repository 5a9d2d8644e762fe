/*
 * Keeps a list field as editable rows above a value box. Values reach the rows only through
 * addValue, whether from the Add button, from Return in the box, or from setText. The whole list
 * is read and written as one comma-joined text. Blank values are dropped on every way in, so the
 * text holds no empty items.
 */
#include "ui/financial/list_field_editor.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QVBoxLayout>

namespace zentivo::ui::financial {
namespace {

QListWidgetItem* editableItem(const QString& value) {
  auto* item = new QListWidgetItem(value);
  item->setFlags(item->flags() | Qt::ItemIsEditable);
  return item;
}

}  // namespace

CListFieldEditor::CListFieldEditor(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  rows_ = new QListWidget(this);
  rows_->setObjectName(QStringLiteral("rows"));
  rows_->setMaximumHeight(110);
  layout->addWidget(rows_);

  auto* adding = new QHBoxLayout;
  entry_ = new QLineEdit(this);
  entry_->setObjectName(QStringLiteral("entry"));
  entry_->setPlaceholderText(QStringLiteral("value"));
  auto* addButton = new QPushButton(QStringLiteral("Add"), this);
  addButton->setObjectName(QStringLiteral("add"));
  // Not auto-default, so Return elsewhere in the dialog never presses Add or Remove as the default
  // button.
  addButton->setAutoDefault(false);
  auto* removeButton = new QPushButton(QStringLiteral("Remove"), this);
  removeButton->setObjectName(QStringLiteral("remove"));
  removeButton->setAutoDefault(false);
  adding->addWidget(entry_, 1);
  adding->addWidget(addButton);
  adding->addWidget(removeButton);
  layout->addLayout(adding);

  connect(addButton, &QPushButton::clicked, this, &CListFieldEditor::addEntry);
  // The filter catches Return in the value box before the dialog's own Enter handling can see it.
  entry_->installEventFilter(this);
  connect(removeButton, &QPushButton::clicked, this, &CListFieldEditor::removeSelected);
}

void CListFieldEditor::addEntry() {
  addValue(entry_->text());
  entry_->clear();
}

bool CListFieldEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == entry_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      addEntry();
      // Consuming the key makes Return add the value once and never also trigger the dialog's main
      // action.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CListFieldEditor::setFieldName(const QString& label) {
  rows_->setAccessibleName(label);
  entry_->setAccessibleName(QStringLiteral("New value for %1").arg(label));
}

std::string CListFieldEditor::text() const {
  QStringList values;
  // Rows are trimmed again because in-place editing can leave spaces around a value.
  for (int row = 0; row < rows_->count(); ++row) values << rows_->item(row)->text().trimmed();
  return values.join(QLatin1Char(',')).toStdString();
}

void CListFieldEditor::setText(const std::string& text) {
  rows_->clear();
  // Commas, CR and LF all split: "1,2\r\n3" gives "1", "2", an empty piece between CR and LF, and
  // "3", and addValue drops the empty piece.
  const QStringList values = QString::fromStdString(text).split(QRegularExpression(QStringLiteral("[,\\r\\n]")));
  for (const QString& value : values) addValue(value);
}

void CListFieldEditor::addValue(const QString& value) {
  if (value.trimmed().isEmpty()) return;
  rows_->addItem(editableItem(value.trimmed()));
}

void CListFieldEditor::removeSelected() {
  // Only the current row is removed; with none current the row is -1 and nothing happens. takeItem
  // gives up the item, so it is deleted here.
  const int row = rows_->currentRow();
  if (row >= 0) delete rows_->takeItem(row);
}

}  // namespace zentivo::ui::financial
