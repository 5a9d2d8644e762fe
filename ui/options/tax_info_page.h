#pragma once
// Options page "Tax Info": the tax list with its editing buttons. The page reads the
// table from CalculatorSetting.ini when it opens; "Apply", and the sheet's "OK" when the
// list was changed, write it back.
#include <QString>
#include <QWidget>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/tax_table.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace zentivo::ui {

class CTaxInfoPP : public QWidget {
  Q_OBJECT
 public:
  CTaxInfoPP(std::filesystem::path settingsFile, QWidget* parent = nullptr);

  std::vector<core::TaxRecord> records() const;
  void setRecords(const std::vector<core::TaxRecord>& records);
  // Writes the list as shown, under the file's lock and on the file as it is now; false,
  // with *error (when given) saying why, when the file cannot be written.
  bool apply(std::string* error = nullptr);
  // True when the list differs from what the file held when written last.
  bool changed() const;

  void addRecord(const core::TaxRecord& record);
  void replaceRecord(int row, const core::TaxRecord& record);
  // Moves the selected row; `to` is a row index, clamped to the list.
  void moveSelected(int to);
  void setAllEnabled(bool enabled);
  int selectedRow() const;
  void selectRow(int row);
  QTreeWidget* list() const { return list_; }

 private:
  void onAdd();
  void onEdit();
  void fillItem(QTreeWidgetItem* item, const core::TaxRecord& record);

  std::filesystem::path settingsFile_;
  QTreeWidget* list_;
  std::vector<core::TaxRecord> stored_;  // the list as read or last written
};

// "The tax list could not be saved. <reason>."
QString taxListNotSaved(std::string_view reason);

}  // namespace zentivo::ui
