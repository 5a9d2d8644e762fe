#pragma once
// A generated number list shown as rows of a fixed number of cells, read from
// the list on demand (no item per number), so millions of numbers stay light.
#include <QAbstractTableModel>
#include <QString>

#include "tools/numbers/number_lists.h"

namespace zentivo::ui::tools {

class NumberListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  NumberListModel(int columns, QString header, QObject* parent = nullptr);

  void setList(zentivo::tools::NumberList list);
  const zentivo::tools::NumberList& list() const { return list_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  int columns_;
  QString header_;
  zentivo::tools::NumberList list_;
};

}  // namespace zentivo::ui::tools
