#pragma once
// The sample entry of the averages and regression dialogs: the count, the
// sample number's spin control, the value box (x and y boxes for pairs), the
// button that stores the sample, "Clear ALL Sample Entries" and the entered
// samples listed beside. The state lives in zentivo::tools::SampleEntry.
#include <QAbstractListModel>
#include <optional>
#include <vector>

#include "tools/statistics/sample_entry.h"
#include "ui/financial/field_group_editor.h"

class QLineEdit;
class QListView;
class QSpinBox;

namespace zentivo::ui::financial {
class UserPrompts;
}

namespace zentivo::ui::tools {

// Which fields of the calculator the entry stands for, and its texts.
struct SampleEntryLayout {
  std::size_t countField = 0;
  std::vector<std::size_t> listFields;  // one per value box, in column order
  QString countLabel;
  QString enterCaption;
  std::vector<QString> valueLabels;  // one per value box
  bool pairs = false;  // the regression: count text length checked, Clear ALL resets the count to 2
  std::optional<std::size_t> predictionField;  // set to 0 by Clear ALL
};

// The entered samples, one row each ("3:  9" or "3:  (3, 6)"), read from the
// entry on demand.
class SampleListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit SampleListModel(const zentivo::tools::SampleEntry& entry, QObject* parent = nullptr);
  void refresh();
  // The sample number a row shows.
  std::size_t numberAt(int row) const;
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  const zentivo::tools::SampleEntry& entry_;
  std::vector<std::size_t> numbers_;
};

class CSampleEntryWidget : public financial::CFieldGroupEditor {
  Q_OBJECT

 public:
  CSampleEntryWidget(SampleEntryLayout layout, financial::UserPrompts& prompts, QWidget* parent = nullptr);

  bool edits(std::size_t field) const override;
  std::string text(std::size_t field) const override;
  void setText(std::size_t field, const std::string& text) override;

  // The buttons.
  bool enterSample();
  void clearAll();

  const zentivo::tools::SampleEntry& entry() const { return entry_; }
  const SampleListModel* listModel() const { return model_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void countChanged();
  void showSampleNumber();
  void showStoredValues();
  std::optional<std::size_t> columnOf(std::size_t field) const;

  SampleEntryLayout layout_;
  financial::UserPrompts& prompts_;
  zentivo::tools::SampleEntry entry_;
  QLineEdit* countEdit_ = nullptr;
  QSpinBox* sampleNumber_ = nullptr;
  std::vector<QLineEdit*> valueEdits_;
  QListView* list_ = nullptr;
  SampleListModel* model_ = nullptr;
};

SampleEntryLayout averageSampleEntry();
SampleEntryLayout regressionSampleEntry();

}  // namespace zentivo::ui::tools
