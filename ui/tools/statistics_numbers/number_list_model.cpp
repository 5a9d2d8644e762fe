/*
 * Presents a NumberList as a read-only table with a fixed number of columns. Cell k sits at row k
 * / columns and column k % columns, and each request reads only that cell from the list. setList
 * replaces the whole list inside a model reset, so attached views ask again for everything. Every
 * column heading is the same caption, and rows are numbered from 1.
 */
#include "ui/tools/statistics_numbers/number_list_model.h"

namespace zentivo::ui::tools {

NumberListModel::NumberListModel(int columns, QString header, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns), header_(std::move(header)) {}

void NumberListModel::setList(zentivo::tools::NumberList list) {
  beginResetModel();
  list_ = std::move(list);
  endResetModel();
}

int NumberListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  const auto cells = list_.size();
  // Rounds up so that a partly filled last row still counts: 23 cells in 10 columns give (23 + 9)
  // / 10 = 3 rows. An empty list gives 0 rows.
  return static_cast<int>((cells + static_cast<std::size_t>(columns_) - 1) / static_cast<std::size_t>(columns_));
}

int NumberListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant NumberListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Rows are filled left to right, so row 2, column 3 of 10 is cell 23. Cells past the end of the
  // list, in a short last row, show nothing.
  const auto cell = static_cast<std::size_t>(index.row()) * static_cast<std::size_t>(columns_) +
                    static_cast<std::size_t>(index.column());
  if (cell >= list_.size()) return {};
  if (role == Qt::DisplayRole) return QString::fromStdString(list_.cell(cell));
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant NumberListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return header_;
  // Row headings count from 1, not 0.
  return section + 1;
}

}  // namespace zentivo::ui::tools
