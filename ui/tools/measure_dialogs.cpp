/*
 * Builds three dialogs driven by calculator descriptions: temperature conversion with a reference
 * table, wind chill and heat index from drop-down choices, and area and volume for a chosen shape.
 * Each dialog collects its field texts and choice indexes into vectors in the description's order
 * and passes them to runCalculation or a domain function, then shows the shown result strings.
 * Every dialog adds the shared report row, whose buttons call reportText with a line ending;
 * reportText rebuilds the report from the current widget contents, not from a stored run. The
 * shapes dialog replaces calculator_ whenever a shape is chosen and shows or hides its fixed input
 * and result rows to match.
 */
#include "ui/tools/measure_dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "calculators/calculator_inputs.h"
#include "calculators/calculator_run.h"
#include "calculators/report_text.h"
#include "tools/shapes.h"
#include "tools/temperature.h"
#include "tools/tool_calculators.h"
#include "window_kit/qt_text.h"
#include "window_kit/dialog_button.h"
#include "ui/financial/dialog_fit.h"
#include "ui/financial/enter_key.h"
#include "ui/tools/report_actions.h"

namespace zentivo::ui::tools {
namespace {


namespace domain = zentivo::tools;

QString textOf(const std::string& text) { return QString::fromStdString(text); }

// A choice group of a description as a drop-down list.
QComboBox* choiceBox(QWidget* parent, const calculators::ChoiceGroup& group, const char* objectName) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(objectName));
  // Items are added in option order, so the combo index equals the option index the description
  // expects.
  for (const auto& option : group.options) box->addItem(textOf(option.listText));
  // Set before the caller connects currentIndexChanged, so selecting the initial option starts no
  // calculation.
  box->setCurrentIndex(group.initialIndex);
  return box;
}

double numberOf(const QLineEdit* edit) { return core::readShownNumber(edit->text().toStdString()); }

// The result a description shows for texts and choices; empty when it refuses them.
std::string shownResult(const calculators::CalculatorDescription& calculator, const std::vector<std::string>& texts,
                        const std::vector<int>& choices) {
  const auto run = calculators::runCalculation(calculator, texts, choices);
  const auto* calculated = std::get_if<calculators::CalculatedRun>(&run);
  // A refused run, or one with nothing to show, yields an empty string, which callers display as a
  // blank result.
  if (calculated == nullptr || calculated->record.calculation.shown.empty()) return {};
  return calculated->record.calculation.shown.front();
}

// The report of a description for texts and choices, as `zentivo calc` writes it.
std::string reportOf(const calculators::CalculatorDescription& calculator, const std::vector<std::string>& texts,
                     const std::vector<int>& choices, std::string_view lineEnd) {
  const auto run = calculators::runCalculation(calculator, texts, choices);
  if (const auto* calculated = std::get_if<calculators::CalculatedRun>(&run))
    return calculators::saveReportText(calculator, calculated->source(), lineEnd);
  // A refused run still produces a report: the inputs are read into a record with an empty
  // calculation, so the report lists the inputs without results.
  const calculators::HistoryRecord unsaved{calculators::readInputs(calculator, texts, choices), {}};
  return calculators::saveReportText(calculator, calculators::ReportSource{unsaved, texts}, lineEnd);
}

}  // namespace

CTemperatureDialog::CTemperatureDialog(financial::UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), calculator_(domain::temperatureCalculator()) {
  setWindowTitle(textOf(calculator_.caption));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  temperature_ = new QLineEdit(this);
  // Field 0 and choice group 0 of the description supply the entry field and the scale radios;
  // .at() throws if the description lacks them.
  temperature_->setObjectName(textOf(calculator_.fields.at(0).id));
  temperature_->setValidator(new QDoubleValidator(temperature_));
  form->addRow(textOf(calculator_.fields.at(0).label), temperature_);
  layout->addLayout(form);

  const auto& scales = calculator_.choiceGroups.at(0);
  auto* units = new QGroupBox(textOf(scales.label), this);
  auto* unitsLayout = new QHBoxLayout(units);
  scale_ = new QButtonGroup(units);
  for (std::size_t k = 0; k < scales.options.size(); ++k) {
    auto* radio = new QRadioButton(textOf(scales.options[k].listText), units);
    radio->setObjectName(textOf(scales.options[k].listText).toLower());
    // Each radio's group id is its option index, so checkedId() serves both as the
    // TemperatureScale cast in convert and as the choice index in the report; this needs the
    // enum's values to follow the option order.
    scale_->addButton(radio, static_cast<int>(k));
    unitsLayout->addWidget(radio);
  }
  scale_->button(scales.initialIndex)->setChecked(true);
  layout->addWidget(units);

  auto* convertButton = dialogButton(this, textOf(calculator_.calculateCaption), "convert");
  connect(convertButton, &QPushButton::clicked, this, &CTemperatureDialog::convert);
  // Enter anywhere in the dialog converts.
  financial::routeEnterKey(this, [this](QWidget*) { convert(); });
  financial::fitWidthToTitle(this);
  layout->addWidget(convertButton);
  auto* resultRow = new QHBoxLayout;
  resultLabel_ = new QLabel(this);
  result_ = new QLabel(this);
  result_->setObjectName(QStringLiteral("result"));
  resultRow->addWidget(resultLabel_);
  resultRow->addWidget(result_, 1);
  layout->addLayout(resultRow);
  // The result row starts with the conversion of 0 Fahrenheit, before anything is typed.
  const auto opening = domain::convertTemperature(0, domain::TemperatureScale::Fahrenheit);
  resultLabel_->setText(fromView(opening.label));
  result_->setText(fromView(opening.value));

  const auto rows = domain::temperatureTable();
  // Six columns hold three Fahrenheit/Celsius pairs side by side, and each row's cells come in
  // order from domain::temperatureTable; NoEditTriggers makes the table read-only.
  table_ = new QTableWidget(static_cast<int>(rows.size()), 6, this);
  table_->setObjectName(QStringLiteral("table"));
  table_->setAccessibleName(QStringLiteral("Conversion table"));
  table_->setHorizontalHeaderLabels({QStringLiteral("Fahrenheit"), QStringLiteral("Celsius"), QStringLiteral("Fahrenheit"),
                                     QStringLiteral("Celsius"), QStringLiteral("Fahrenheit"), QStringLiteral("Celsius")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int r = 0; r < table_->rowCount(); ++r) {
    for (int c = 0; c < 6; ++c) {
      table_->setItem(r, c, new QTableWidgetItem(fromView(rows[static_cast<std::size_t>(r)].cells[c])));
    }
  }
  table_->resizeColumnsToContents();
  table_->setMinimumHeight(200);
  layout->addWidget(table_, 1);
  // The report lambda captures this; the report row is a child of this dialog, so it cannot
  // outlive it.
  layout->addWidget(buildReportActions(this, prompts, [this](std::string_view lineEnd) { return reportText(lineEnd); }));
}

void CTemperatureDialog::convert() {
  // The group is exclusive and one radio is checked at construction, so checkedId() always names a
  // scale here.
  const auto result = domain::convertTemperature(numberOf(temperature_),
                                                 static_cast<domain::TemperatureScale>(scale_->checkedId()));
  resultLabel_->setText(fromView(result.label));
  result_->setText(fromView(result.value));
}

std::string CTemperatureDialog::reportText(std::string_view lineEnd) const {
  // One text for field 0 and one choice for group 0, matching the description's layout.
  return reportOf(calculator_, {temperature_->text().toStdString()}, {scale_->checkedId()}, lineEnd);
}

CWindChillDialog::CWindChillDialog(financial::UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), windChill_(domain::windChillCalculator()), heatIndex_(domain::heatIndexCalculator()) {
  setWindowTitle(QStringLiteral("Calculate Wind Chill and Heat Index Temperatures"));
  auto* layout = new QVBoxLayout(this);

  auto* wind = new QGroupBox(textOf(windChill_.caption), this);
  auto* windLayout = new QFormLayout(wind);
  windTemperature_ = choiceBox(wind, windChill_.choiceGroups.at(0), "wind-temperature");
  windSpeed_ = choiceBox(wind, windChill_.choiceGroups.at(1), "wind-speed");
  windChillResult_ = new QLineEdit(wind);
  windChillResult_->setObjectName(textOf(windChill_.results.at(0).id));
  windChillResult_->setReadOnly(true);
  // Plain [] is used here because the .at() calls above already checked that both choice groups
  // exist.
  windLayout->addRow(textOf(windChill_.choiceGroups[0].label), windTemperature_);
  windLayout->addRow(textOf(windChill_.choiceGroups[1].label), windSpeed_);
  auto* windButton = dialogButton(wind, QStringLiteral("Calculate Wind Chill"), "calculate-wind-chill");
  windLayout->addRow(windButton);
  windLayout->addRow(textOf(windChill_.results[0].label), windChillResult_);
  for (const char* text :
       {"The Wind Chill Temperature Index methodology implemented by the U.S. National Weather Service on November 1, "
        "2001 is used to perform calculations.",
        "Methodology converts 33 feet high typical anemometer reading to that of 5 five where an adult face would be, "
        "and incorporates modern heat transfer theory. No effect from the sun is assumed."}) {
    auto* note = new QLabel(QLatin1String(text), wind);
    note->setWordWrap(true);
    windLayout->addRow(note);
  }
  layout->addWidget(wind);
  // Changing a choice computes at once, as the button does.
  connect(windButton, &QPushButton::clicked, this, &CWindChillDialog::computeWindChill);
  connect(windTemperature_, &QComboBox::currentIndexChanged, this, &CWindChillDialog::computeWindChill);
  connect(windSpeed_, &QComboBox::currentIndexChanged, this, &CWindChillDialog::computeWindChill);

  auto* heat = new QGroupBox(textOf(heatIndex_.caption), this);
  auto* heatLayout = new QFormLayout(heat);
  heatTemperature_ = choiceBox(heat, heatIndex_.choiceGroups.at(0), "heat-temperature");
  humidity_ = choiceBox(heat, heatIndex_.choiceGroups.at(1), "humidity");
  heatLayout->addRow(textOf(heatIndex_.choiceGroups[0].label), heatTemperature_);
  heatLayout->addRow(textOf(heatIndex_.choiceGroups[1].label), humidity_);
  auto* heatButton = dialogButton(heat, textOf(heatIndex_.calculateCaption), "calculate-heat-index");
  heatLayout->addRow(heatButton);
  heatIndexResult_ = new QLabel(heat);
  heatIndexResult_->setObjectName(textOf(heatIndex_.results.at(0).id));
  heatLayout->addRow(heatIndexResult_);
  layout->addWidget(heat);
  // The heat index is computed only by its button or the Enter key; its choices have no change
  // handler, so its label stays empty until the first calculation, which reportText relies on.
  connect(heatButton, &QPushButton::clicked, this, &CWindChillDialog::computeHeatIndex);
  // Enter computes the heat index when focus is inside the heat group, and the wind chill for any
  // other focus or none.
  financial::routeEnterKey(this, [this, heat](QWidget* focus) {
    if (focus != nullptr && heat->isAncestorOf(focus)) {
      computeHeatIndex();
    } else {
      computeWindChill();
    }
  });
  financial::fitWidthToTitle(this);

  layout->addWidget(buildReportActions(this, prompts, [this](std::string_view lineEnd) { return reportText(lineEnd); }));
  // Computes once at opening, so the wind chill field is not blank when the dialog first appears.
  computeWindChill();
}

void CWindChillDialog::computeWindChill() {
  windChillResult_->setText(textOf(shownResult(windChill_, {}, windChoices())));
}

void CWindChillDialog::computeHeatIndex() {
  // The description's result label and the value are joined into one label text.
  heatIndexResult_->setText(textOf(heatIndex_.results.at(0).label + shownResult(heatIndex_, {}, heatChoices())));
}

std::vector<int> CWindChillDialog::windChoices() const {
  // Order matches choice groups 0 and 1 of the wind chill description.
  return {windTemperature_->currentIndex(), windSpeed_->currentIndex()};
}

std::vector<int> CWindChillDialog::heatChoices() const {
  return {heatTemperature_->currentIndex(), humidity_->currentIndex()};
}

// The wind chill's report, then the heat index's once it was calculated: what
// `zentivo calc wind-chill` and `zentivo calc heat-index` write.
std::string CWindChillDialog::reportText(std::string_view lineEnd) const {
  std::string text = reportOf(windChill_, {}, windChoices(), lineEnd);
  if (!heatIndexResult_->text().isEmpty()) text += reportOf(heatIndex_, {}, heatChoices(), lineEnd);
  return text;
}

CShapesDialog::CShapesDialog(financial::UserPrompts& prompts, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromLatin1(domain::kShapesTitle));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("Geometric Calculations"), this);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(new QLabel(QStringLiteral("Choose which geometric shape you want to calculate for:"), group));
  shapes_ = new QComboBox(group);
  shapes_->setObjectName(QStringLiteral("shapes"));
  for (const auto& shape : domain::shapes()) shapes_->addItem(fromView(shape.name));
  groupLayout->addWidget(shapes_);
  picture_ = new QLabel(group);
  picture_->setObjectName(QStringLiteral("picture"));
  picture_->setAlignment(Qt::AlignCenter);
  picture_->setMinimumHeight(40);
  groupLayout->addWidget(picture_);

  auto* form = new QFormLayout;
  // Three input rows and two result rows are built once; selectShape relabels, hides and clears
  // them for each shape, so only the first three fields and two results of a shape can appear.
  for (int k = 0; k < 3; ++k) {
    auto* label = new QLabel(group);
    auto* input = new QLineEdit(group);
    input->setObjectName(QStringLiteral("input-%1").arg(k));
    input->setValidator(new QDoubleValidator(input));
    form->addRow(label, input);
    inputLabels_.push_back(label);
    inputs_.push_back(input);
  }
  auto* calculateButton = dialogButton(group, QStringLiteral("Calculate"), "calculate");
  form->addRow(calculateButton);
  for (int k = 0; k < 2; ++k) {
    auto* label = new QLabel(group);
    auto* result = new QLineEdit(group);
    result->setObjectName(QStringLiteral("result-%1").arg(k));
    result->setReadOnly(true);
    result->setFocusPolicy(Qt::ClickFocus);  // out of the Tab chain: nothing to type there
    form->addRow(label, result);
    resultLabels_.push_back(label);
    results_.push_back(result);
  }
  groupLayout->addLayout(form);
  layout->addWidget(group);
  layout->addWidget(buildReportActions(this, prompts, [this](std::string_view lineEnd) { return reportText(lineEnd); }));

  connect(shapes_, &QComboBox::currentIndexChanged, this, &CShapesDialog::selectShape);
  connect(calculateButton, &QPushButton::clicked, this, &CShapesDialog::calculate);
  financial::routeEnterKey(this, [this](QWidget*) { calculate(); });
  financial::fitWidthToTitle(this);
  // The combo box already sits at 0, so no signal fires; this explicit call fills calculator_ and
  // the labels for the first shape.
  selectShape(0);
}

void CShapesDialog::selectShape(int index) {
  // When called directly with another index, setting the combo box re-enters this method through
  // currentIndexChanged before the rest of this call runs; from the signal itself, the indexes
  // already match.
  if (shapes_->currentIndex() != index) shapes_->setCurrentIndex(index);
  const auto& shape = domain::shapes().at(static_cast<std::size_t>(index));
  calculator_ = domain::shapeCalculator(shape);
  picture_->setText(QStringLiteral("<b>%1</b>").arg(fromView(shape.name)));
  for (std::size_t k = 0; k < inputs_.size(); ++k) {
    const bool used = k < calculator_.fields.size();
    inputLabels_[k]->setText(used ? textOf(calculator_.fields[k].label) : QString());
    inputLabels_[k]->setVisible(used);
    inputs_[k]->setVisible(used);
    // Inputs and results are cleared on every shape change, so values from one shape never feed
    // another shape's calculator.
    inputs_[k]->clear();
  }
  for (std::size_t k = 0; k < results_.size(); ++k) {
    const bool used = k < calculator_.results.size();
    resultLabels_[k]->setText(used ? textOf(calculator_.results[k].label) : QString());
    resultLabels_[k]->setVisible(used);
    results_[k]->setVisible(used);
    results_[k]->clear();
  }
}

std::vector<std::string> CShapesDialog::inputTexts() const {
  std::vector<std::string> texts;
  // Takes only as many texts as the current shape has fields, in field order; hidden rows are
  // skipped.
  for (std::size_t k = 0; k < calculator_.fields.size() && k < inputs_.size(); ++k) {
    texts.push_back(inputs_[k]->text().toStdString());
  }
  return texts;
}

void CShapesDialog::calculate() {
  const auto run = calculators::runCalculation(calculator_, inputTexts(), {});
  const auto* calculated = std::get_if<calculators::CalculatedRun>(&run);
  // A refused run leaves the result fields as they were.
  if (calculated == nullptr) return;
  const auto& shown = calculated->record.calculation.shown;
  for (std::size_t k = 0; k < shown.size() && k < results_.size(); ++k) results_[k]->setText(textOf(shown[k]));
}

// The inputs and the results as they stand in the dialog.
std::string CShapesDialog::reportText(std::string_view lineEnd) const {
  // Uses the result fields' current text instead of running the calculation again, so the results
  // reflect the last Calculate even if the inputs changed since.
  const auto texts = inputTexts();
  calculators::HistoryRecord shown{calculators::readInputs(calculator_, texts, {}), {}};
  for (std::size_t k = 0; k < calculator_.results.size() && k < results_.size(); ++k) {
    shown.calculation.shown.push_back(results_[k]->text().toStdString());
  }
  return calculators::saveReportText(calculator_, calculators::ReportSource{shown, texts}, lineEnd);
}

}  // namespace zentivo::ui::tools
