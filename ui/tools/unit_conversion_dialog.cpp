/*
 * Implements one dialog for any unit table. A unit combo drives selectUnit, which shows the unit's
 * factors, labels the three boxes and enables the ones that can be converted from. Each convert
 * button, or Return, runs the table's calculator on one box and writes the three results back into
 * all boxes. The report reads the boxes as they stand.
 */
#include "ui/tools/unit_conversion_dialog.h"

#include <QComboBox>
#include <algorithm>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculators/calculator_inputs.h"
#include "calculators/calculator_run.h"
#include "calculators/report_text.h"
#include "core/number_format.h"
#include "tools/tool_calculators.h"
#include "window_kit/qt_text.h"
#include "ui/financial/dialog_fit.h"
#include "ui/financial/enter_key.h"
#include "ui/tools/report_actions.h"

namespace zentivo::ui::tools {
namespace {

using zentivo::tools::UnitBox;

// Index k links boxes_[k], boxUnits_[k], convertButtons_[k] and the UnitBox cast to the
// calculator's second choice, so this order must match the results order.
constexpr UnitBox kBoxes[] = {UnitBox::Unit, UnitBox::Metric, UnitBox::Imperial};
constexpr const char* kBoxNames[] = {"unit", "metric", "imperial"};

}  // namespace

CUnitConversionDialog::CUnitConversionDialog(const zentivo::tools::UnitTable& table, financial::UserPrompts& prompts,
                                             QWidget* parent)
    : QDialog(parent), table_(table), calculator_(zentivo::tools::unitCalculator(table)) {
  setWindowTitle(fromView(table.caption));
  auto* layout = new QVBoxLayout(this);
  units_ = new QComboBox(this);
  units_->setObjectName(QStringLiteral("units"));
  for (const auto& unitRow : table.rows) units_->addItem(fromView(unitRow.name));
  layout->addWidget(units_);
  factors_ = new QLabel(this);
  factors_->setObjectName(QStringLiteral("factors"));
  layout->addWidget(factors_);

  auto* grid = new QGridLayout;
  for (int k = 0; k < 3; ++k) {
    // Column 0 starts unlabelled; selectUnit sets it to the unit's name.
    auto* label = new QLabel(k == 0 ? QString() : fromView(k == 1 ? table.metricLabel : table.imperialLabel), this);
    label->setObjectName(QStringLiteral("label-%1").arg(QLatin1String(kBoxNames[k])));
    if (k == 0) unitLabel_ = label;
    boxes_[k] = new QLineEdit(this);
    boxes_[k]->setObjectName(QLatin1String(kBoxNames[k]));
    label->setBuddy(boxes_[k]);
    boxes_[k]->setValidator(new QDoubleValidator(boxes_[k]));
    boxUnits_[k] = new QLabel(this);
    convertButtons_[k] = new QPushButton(this);
    convertButtons_[k]->setObjectName(QStringLiteral("convert-%1").arg(QLatin1String(kBoxNames[k])));
    convertButtons_[k]->setAutoDefault(false);
    grid->addWidget(label, 0, k);
    auto* boxRow = new QHBoxLayout;
    boxRow->addWidget(boxes_[k]);
    boxRow->addWidget(boxUnits_[k]);
    grid->addLayout(boxRow, 1, k);
    grid->addWidget(convertButtons_[k], 2, k);
    connect(convertButtons_[k], &QPushButton::clicked, this, [this, k] { convertFrom(kBoxes[k]); });
  }
  // Long captions wrap inside the three columns.
  for (auto* button : convertButtons_) {
    // The first " to be " becomes a line break so the caption fits one column.
    button->setText(fromView(calculator_.calculateCaption).replace(QLatin1String(" to be "), QLatin1String("\nto be ")));
  }
  layout->addLayout(grid);
  layout->addWidget(buildReportActions(this, prompts, [this](std::string_view lineEnd) { return reportText(lineEnd); }));

  // Return converts from the box it was typed in (from the unit box elsewhere).
  financial::routeEnterKey(this, [this](QWidget* focus) {
    // A box whose button is disabled, and any other focused widget, falls back to converting from
    // the unit box.
    for (int k = 0; k < 3; ++k) {
      if (focus == boxes_[k] && convertButtons_[k]->isEnabled()) {
        convertFrom(kBoxes[k]);
        return;
      }
    }
    convertFrom(UnitBox::Unit);
  });
  financial::fitWidthToTitle(this);
  connect(units_, &QComboBox::currentIndexChanged, this, &CUnitConversionDialog::selectUnit);
  // Shows the first row without waiting for a change signal.
  selectUnit(0);
}

const zentivo::tools::UnitRow& CUnitConversionDialog::row() const {
  // With no current item the index is -1, which is read as row 0; a table with no rows makes at()
  // throw.
  return table_.rows.at(static_cast<std::size_t>(std::max(0, units_->currentIndex())));
}

void CUnitConversionDialog::selectUnit(int index) {
  // Lets callers select a row directly; the guard stops a re-entrant call through
  // currentIndexChanged.
  if (units_->currentIndex() != index) units_->setCurrentIndex(index);
  const auto& unitRow = row();
  // Falls back to the full name when the row has no abbreviation.
  const std::string own = unitRow.abbreviation.empty() ? unitRow.name : unitRow.abbreviation;
  factors_->setText(fromView("1 " + own + "  =  " + zentivo::tools::factorText(unitRow.metric) + "  =  " +
                             zentivo::tools::factorText(unitRow.imperial)));
  unitLabel_->setText(fromView(unitRow.name));
  for (int k = 0; k < 3; ++k) {
    boxUnits_[k]->setText(fromView(zentivo::tools::unitBoxUnit(unitRow, kBoxes[k])));
    const bool enabled = zentivo::tools::canConvertFrom(unitRow, kBoxes[k]);
    convertButtons_[k]->setEnabled(enabled);
    boxes_[k]->setReadOnly(!enabled);
    boxes_[k]->clear();
  }
  // Every box is cleared first, then the unit box gets 1, so the factors line and the boxes agree
  // before any conversion.
  boxes_[0]->setText(QStringLiteral("1"));
}

std::vector<int> CUnitConversionDialog::choices(UnitBox from) const {
  // The first choice is the unit row and the second is the box converted from.
  return {std::max(0, units_->currentIndex()), static_cast<int>(from)};
}

void CUnitConversionDialog::convertFrom(UnitBox box) {
  const int from = static_cast<int>(box);
  const auto run = calculators::runCalculation(calculator_, {boxes_[from]->text().toStdString()}, choices(box));
  const auto* calculated = std::get_if<calculators::CalculatedRun>(&run);
  // A run that does not calculate leaves the boxes untouched.
  if (calculated == nullptr) return;
  const auto& values = calculated->record.calculation.results;
  for (std::size_t k = 0; k < 3 && k < values.size(); ++k) {
    // At most three results are written, each fixed to ten places and trimmed.
    boxes_[k]->setText(QString::fromStdString(core::trimFloating(core::formatFixed(values[k], 10))));
  }
}

// The three boxes as they stand, in the table's report.
std::string CUnitConversionDialog::reportText(std::string_view lineEnd) const {
  // Only the unit box text is the report's input; the three shown numbers replace the results, so
  // the report matches what is on screen.
  const std::vector<std::string> texts{boxes_[0]->text().toStdString()};
  calculators::HistoryRecord shown{calculators::readInputs(calculator_, texts, choices(UnitBox::Unit)), {}};
  for (const auto* box : boxes_) shown.calculation.results.push_back(core::readShownNumber(box->text().toStdString()));
  return calculators::saveReportText(calculator_, calculators::ReportSource{shown, texts}, lineEnd);
}

}  // namespace zentivo::ui::tools
