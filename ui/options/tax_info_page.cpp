/*
 * Shows the tax table read from the settings file as an editable list and writes it back on
 * request. Each row is one TaxRecord held only as item text and check state; records() rebuilds
 * the vector from the rows, and setRecords() rebuilds the rows. stored_ holds the rows as last
 * read or written, so changed() is a row-by-row comparison with it, and the sheet saves only when
 * they differ. The buttons edit the rows in place, and only apply() touches the file.
 */
#include "ui/options/tax_info_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "settings/ini_file.h"
#include "settings/ini_file_update.h"
#include "window_kit/qt_text.h"
#include "ui/app/message_box.h"
#include "ui/options/info_dialogs.h"
#include "ui/options/tax_input_dialog.h"

namespace zentivo::ui {
namespace {

// Column titles and widths of the list, as "title, width" pairs separated by ';'.
constexpr const char* kTaxColumns = "Enable, 60; Name, 90; Rate(%), 90; Apply On Taxes,120";

// Column indices shared by fillItem and records().
enum Column { EnableColumn = 0, NameColumn = 1, RateColumn = 2, OnTopColumn = 3 };

// Also used to parse the value back: records() treats exactly "Yes" as true.
QString yesNo(bool value) { return value ? QStringLiteral("Yes") : QStringLiteral("No"); }

}  // namespace

CTaxInfoPP::CTaxInfoPP(std::filesystem::path settingsFile, QWidget* parent)
    : QWidget(parent), settingsFile_(std::move(settingsFile)), list_(new QTreeWidget(this)) {
  setObjectName(QStringLiteral("CTaxInfoPP"));
  list_->setObjectName(QStringLiteral("taxList"));
  list_->setAccessibleName(QStringLiteral("Tax rates"));
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  QStringList titles;
  QList<int> widths;
  // "Enable, 60" gives the title "Enable" and width 60; trimming covers the missing space in
  // "Apply On Taxes,120", and a missing width reads as 0.
  for (const QString& column : QString::fromLatin1(kTaxColumns).split(QLatin1Char(';'))) {
    const QStringList parts = column.split(QLatin1Char(','));
    titles << parts.value(0).trimmed();
    widths << parts.value(1).trimmed().toInt();
  }
  list_->setHeaderLabels(titles);
  for (int i = 0; i < widths.size(); ++i) list_->setColumnWidth(i, widths[i]);

  struct ButtonSpec {
    const char* text;
    std::function<void()> action;
  };
  // The grid follows this order, four per row: the 11 buttons fill rows 0 to 2, with Apply at row
  // 2, column 2.
  const std::vector<ButtonSpec> buttons = {
      {"Add", [this] { onAdd(); }},
      {"Edit", [this] { onEdit(); }},
      {"Delete", [this] { delete list_->currentItem(); }},
      {"Top", [this] { moveSelected(0); }},
      {"Up", [this] { moveSelected(selectedRow() - 1); }},
      {"Down", [this] { moveSelected(selectedRow() + 1); }},
      {"Bottom", [this] { moveSelected(list_->topLevelItemCount() - 1); }},
      {"Enable All", [this] { setAllEnabled(true); }},
      {"Disable All", [this] { setAllEnabled(false); }},
      {"Delete All", [this] { list_->clear(); }},
      {"Apply",
       [this] {
         if (std::string error; !apply(&error)) showMessage(this, taxListNotSaved(error));
       }},
  };
  auto* buttonGrid = new QGridLayout;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto* button = new QPushButton(QString::fromLatin1(buttons[i].text), this);
    // The names drop spaces, so "Enable All" becomes taxEnableAll.
    button->setObjectName(QStringLiteral("tax") + QString::fromLatin1(buttons[i].text).remove(QLatin1Char(' ')));
    connect(button, &QPushButton::clicked, this, buttons[i].action);
    buttonGrid->addWidget(button, static_cast<int>(i) / 4, static_cast<int>(i) % 4);
  }

  auto* infoRow = new QHBoxLayout;
  // The doubled ampersand shows one "&" instead of marking a shortcut.
  auto* marginInfo = new QPushButton(QStringLiteral("Cost, Sell && Margin Info"), this);
  auto* taxInfo = new QPushButton(QStringLiteral("Tax Key  Info"), this);
  connect(marginInfo, &QPushButton::clicked, this, [this] { showInfoDialog(this, InfoTopic::CostSellMargin); });
  connect(taxInfo, &QPushButton::clicked, this, [this] { showInfoDialog(this, InfoTopic::TaxKeys); });
  infoRow->addWidget(marginInfo);
  infoRow->addWidget(taxInfo);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(buttonGrid);
  layout->addLayout(infoRow);

  // Only the records are kept from the table entries. stored_ is taken from the list just filled,
  // so it holds values in the same text form records() produces, and changed() starts false.
  const core::TaxTable table = core::readTaxTable(settings::IniFile::load(settingsFile_));
  std::vector<core::TaxRecord> records;
  for (const auto& entry : table.entries) records.push_back(entry.record);
  setRecords(records);
  stored_ = this->records();
}

void CTaxInfoPP::fillItem(QTreeWidgetItem* item, const core::TaxRecord& record) {
  // Without the checkable flag, the user could not toggle the Enable box.
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(EnableColumn, record.enabled ? Qt::Checked : Qt::Unchecked);
  item->setText(NameColumn, QString::fromStdString(record.name));
  item->setText(RateColumn, QString::fromStdString(record.rateText));
  item->setText(OnTopColumn, yesNo(record.onTopOfTaxes));
}

std::vector<core::TaxRecord> CTaxInfoPP::records() const {
  std::vector<core::TaxRecord> records;
  for (int row = 0; row < list_->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = list_->topLevelItem(row);
    core::TaxRecord record;
    record.enabled = item->checkState(EnableColumn) == Qt::Checked;
    record.name = item->text(NameColumn).toStdString();
    record.rateText = item->text(RateColumn).toStdString();
    record.onTopOfTaxes = item->text(OnTopColumn) == yesNo(true);
    records.push_back(record);
  }
  return records;
}

void CTaxInfoPP::setRecords(const std::vector<core::TaxRecord>& records) {
  list_->clear();
  for (const auto& record : records) addRecord(record);
}

// Takes the rows first, then rewrites the tax table into the file through the update callback;
// `failed` holds the reason on failure. stored_ moves only on success, so after a failure
// changed() stays true and the sheet's OK tries again.
bool CTaxInfoPP::apply(std::string* error) {
  // Under the file's lock, on the file as it is now: formulas added meanwhile stay.
  const std::vector<core::TaxRecord> shown = records();
  const auto failed = settings::updateIniFile(settingsFile_, [&](settings::IniFile& ini) {
    core::writeTaxTable(ini, shown);
    return true;
  });
  if (failed) {
    if (error) *error = *failed;
    return false;
  }
  stored_ = shown;
  return true;
}

// The reason is appended as given, followed by a full stop.
QString taxListNotSaved(std::string_view reason) {
  return QStringLiteral("The tax list could not be saved. ") + fromView(reason) + QLatin1Char('.');
}

// Compares whole records in order, so a move, a toggle or an edit all count; editing a rate and
// then restoring it gives false again.
bool CTaxInfoPP::changed() const { return records() != stored_; }

void CTaxInfoPP::addRecord(const core::TaxRecord& record) {
  auto* item = new QTreeWidgetItem(list_);
  fillItem(item, record);
}

void CTaxInfoPP::replaceRecord(int row, const core::TaxRecord& record) {
  if (QTreeWidgetItem* item = list_->topLevelItem(row)) fillItem(item, record);
}

int CTaxInfoPP::selectedRow() const {
  QTreeWidgetItem* item = list_->currentItem();
  return item != nullptr ? list_->indexOfTopLevelItem(item) : -1;
}

void CTaxInfoPP::selectRow(int row) {
  if (QTreeWidgetItem* item = list_->topLevelItem(row)) list_->setCurrentItem(item);
}

// Checking `from` first also means the clamp runs only on a non-empty list. Taking the item out
// and inserting it at the clamped index keeps it current, so repeated Up or Down presses follow
// the same row.
void CTaxInfoPP::moveSelected(int to) {
  const int from = selectedRow();
  if (from < 0) return;
  const int target = std::clamp(to, 0, list_->topLevelItemCount() - 1);
  if (target == from) return;
  QTreeWidgetItem* item = list_->takeTopLevelItem(from);
  list_->insertTopLevelItem(target, item);
  list_->setCurrentItem(item);
}

void CTaxInfoPP::setAllEnabled(bool enabled) {
  for (int row = 0; row < list_->topLevelItemCount(); ++row)
    list_->topLevelItem(row)->setCheckState(EnableColumn, enabled ? Qt::Checked : Qt::Unchecked);
}

void CTaxInfoPP::onAdd() {
  CTaxInputDialog dialog(this);
  // A cancelled dialog adds nothing, and a new row goes to the end.
  if (dialog.exec() == QDialog::Accepted) addRecord(dialog.record());
}

void CTaxInfoPP::onEdit() {
  const int row = selectedRow();
  if (row < 0) return;
  // The record is copied from the rows, and the row is valid because selectedRow() found it. The
  // dialog starts from this record, and its result replaces the same row.
  const core::TaxRecord current = records()[static_cast<std::size_t>(row)];
  CTaxInputDialog dialog(this, &current);
  if (dialog.exec() == QDialog::Accepted) replaceRecord(row, dialog.record());
}

}  // namespace zentivo::ui
