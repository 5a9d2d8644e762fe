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
#include "calculators/printf_format.h"
#include "calculators/report_text.h"
#include "tools/shapes.h"
#include "tools/temperature.h"
#include "tools/weather_indices.h"
#include "window_kit/qt_text.h"
#include "window_kit/dialog_button.h"
#include "ui/financial/dialog_fit.h"
#include "ui/financial/enter_key.h"
#include "ui/tools/report_actions.h"

namespace zentivo::ui::tools {
namespace {


namespace domain = zentivo::tools;
using calculators::formatText;

QComboBox* numberChoice(QWidget* parent, const std::vector<int>& values, const char* objectName) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(objectName));
  for (int value : values) box->addItem(QString::number(value));
  return box;
}

double numberOf(const QLineEdit* edit) { return core::readShownNumber(edit->text().toStdString()); }

std::string reportLine(const QString& label, const QString& text, std::string_view lineEnd) {
  return calculators::valueLine(label.toStdString(), text.toStdString(), lineEnd);
}

}  // namespace

CTemperatureDialog::CTemperatureDialog(financial::UserPrompts& prompts, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromLatin1(domain::kTemperatureTitle));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  temperature_ = new QLineEdit(this);
  temperature_->setObjectName(QStringLiteral("temperature"));
  temperature_->setValidator(new QDoubleValidator(temperature_));
  form->addRow(QStringLiteral("Enter the temperature :"), temperature_);
  layout->addLayout(form);

  auto* units = new QGroupBox(QStringLiteral("Select  units for input:"), this);
  auto* unitsLayout = new QHBoxLayout(units);
  scale_ = new QButtonGroup(units);
  const char* names[] = {"Fahrenheit", "Celsius"};
  for (int k = 0; k < 2; ++k) {
    auto* radio = new QRadioButton(QLatin1String(names[k]), units);
    radio->setObjectName(QString::fromLatin1(names[k]).toLower());
    scale_->addButton(radio, k);
    unitsLayout->addWidget(radio);
  }
  scale_->button(0)->setChecked(true);
  layout->addWidget(units);

  auto* convertButton = dialogButton(this, QStringLiteral("Click here to convert temperature..."), "convert");
  connect(convertButton, &QPushButton::clicked, this, &CTemperatureDialog::convert);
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
  const auto opening = domain::convertTemperature(0, domain::TemperatureScale::Fahrenheit);
  resultLabel_->setText(fromView(opening.label));
  result_->setText(fromView(opening.value));

  const auto rows = domain::temperatureTable();
  table_ = new QTableWidget(static_cast<int>(rows.size()), 6, this);
  table_->setObjectName(QStringLiteral("table"));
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
  layout->addWidget(buildReportActions(this, prompts, [this](std::string_view lineEnd) { return reportText(lineEnd); }));
}

void CTemperatureDialog::convert() {
  const auto result = domain::convertTemperature(numberOf(temperature_),
                                                 static_cast<domain::TemperatureScale>(scale_->checkedId()));
  resultLabel_->setText(fromView(result.label));
  result_->setText(fromView(result.value));
}

std::string CTemperatureDialog::reportText(std::string_view lineEnd) const {
  const domain::TemperatureResult shown{resultLabel_->text().toStdString(), result_->text().toStdString()};
  return domain::temperatureReport(temperature_->text().toStdString(),
                                   static_cast<domain::TemperatureScale>(scale_->checkedId()), shown, lineEnd);
}

CWindChillDialog::CWindChillDialog(financial::UserPrompts& prompts, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Calculate Wind Chill and Heat Index Temperatures"));
  auto* layout = new QVBoxLayout(this);

  auto* wind = new QGroupBox(QStringLiteral("Calculate Wind Chill Index"), this);
  auto* windLayout = new QFormLayout(wind);
  windTemperature_ = numberChoice(wind, domain::windChillTemperatures(), "wind-temperature");
  windSpeed_ = numberChoice(wind, domain::windSpeeds(), "wind-speed");
  windChill_ = new QLineEdit(wind);
  windChill_->setObjectName(QStringLiteral("wind-chill"));
  windChill_->setReadOnly(true);
  windLayout->addRow(QStringLiteral("Actual temperature (F):"), windTemperature_);
  windLayout->addRow(QStringLiteral("Wind speed (mph):"), windSpeed_);
  auto* windButton = dialogButton(wind, QStringLiteral("Calculate Wind Chill"), "calculate-wind-chill");
  windLayout->addRow(windButton);
  windLayout->addRow(QStringLiteral("The computed Wind Chill temperature is: "), windChill_);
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

  auto* heat = new QGroupBox(QStringLiteral("Heat Index"), this);
  auto* heatLayout = new QFormLayout(heat);
  heatTemperature_ = numberChoice(heat, domain::heatIndexTemperatures(), "heat-temperature");
  humidity_ = numberChoice(heat, domain::heatIndexHumidities(), "humidity");
  heatLayout->addRow(QStringLiteral("Temperature (F):"), heatTemperature_);
  heatLayout->addRow(QStringLiteral("Relative humidity (%):"), humidity_);
  auto* heatButton =
      dialogButton(heat, QStringLiteral("Click here to calculate the Heat Index"), "calculate-heat-index");
  heatLayout->addRow(heatButton);
  heatIndex_ = new QLabel(heat);
  heatIndex_->setObjectName(QStringLiteral("heat-index"));
  heatLayout->addRow(heatIndex_);
  layout->addWidget(heat);
  connect(heatButton, &QPushButton::clicked, this, &CWindChillDialog::computeHeatIndex);
  financial::routeEnterKey(this, [this, heat](QWidget* focus) {
    if (focus != nullptr && heat->isAncestorOf(focus)) {
      computeHeatIndex();
    } else {
      computeWindChill();
    }
  });
  financial::fitWidthToTitle(this);

  layout->addWidget(buildReportActions(this, prompts, [this](std::string_view lineEnd) { return reportText(lineEnd); }));
  computeWindChill();
}

void CWindChillDialog::computeWindChill() {
  const int temperature = windTemperature_->currentText().toInt();
  const int speed = windSpeed_->currentText().toInt();
  windChill_->setText(QString::fromStdString(formatText("%d", {domain::windChill(temperature, speed)})));
}

void CWindChillDialog::computeHeatIndex() {
  const int index = domain::heatIndex(heatTemperature_->currentText().toInt(), humidity_->currentText().toInt());
  heatIndex_->setText(QString::fromStdString(formatText("%s%d", {"The Heat Index is :  ", index})));
}

std::string CWindChillDialog::reportText(std::string_view lineEnd) const {
  std::string text = windowTitle().toStdString() + std::string(lineEnd);
  text += reportLine(QStringLiteral("Actual temperature (F):"), windTemperature_->currentText(), lineEnd);
  text += reportLine(QStringLiteral("Wind speed (mph):"), windSpeed_->currentText(), lineEnd);
  text += reportLine(QStringLiteral("The computed Wind Chill temperature is: "), windChill_->text(), lineEnd);
  text += reportLine(QStringLiteral("Temperature (F):"), heatTemperature_->currentText(), lineEnd);
  text += reportLine(QStringLiteral("Relative humidity (%):"), humidity_->currentText(), lineEnd);
  if (!heatIndex_->text().isEmpty()) text += heatIndex_->text().toStdString() + std::string(lineEnd);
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
  selectShape(0);
}

void CShapesDialog::selectShape(int index) {
  if (shapes_->currentIndex() != index) shapes_->setCurrentIndex(index);
  const auto& shape = domain::shapes().at(static_cast<std::size_t>(index));
  picture_->setText(QStringLiteral("<b>%1</b>").arg(fromView(shape.name)));
  for (std::size_t k = 0; k < inputs_.size(); ++k) {
    const bool used = k < shape.inputLabels.size();
    inputLabels_[k]->setText(used ? fromView(shape.inputLabels[k]) : QString());
    inputLabels_[k]->setVisible(used);
    inputs_[k]->setVisible(used);
    inputs_[k]->clear();
  }
  for (std::size_t k = 0; k < results_.size(); ++k) {
    const bool used = k < shape.resultLabels.size();
    resultLabels_[k]->setText(used ? fromView(shape.resultLabels[k]) : QString());
    resultLabels_[k]->setVisible(used);
    results_[k]->setVisible(used);
    results_[k]->clear();
  }
}

void CShapesDialog::calculate() {
  const auto& shape = domain::shapes().at(static_cast<std::size_t>(shapes_->currentIndex()));
  std::vector<double> values;
  for (const auto* input : inputs_) values.push_back(numberOf(input));
  const auto computed = domain::computeShape(shape, values);
  for (std::size_t k = 0; k < computed.size() && k < results_.size(); ++k) {
    results_[k]->setText(QString::fromStdString(formatText("%.4f", {computed[k].value})));
  }
}

std::string CShapesDialog::reportText(std::string_view lineEnd) const {
  const auto& shape = domain::shapes().at(static_cast<std::size_t>(shapes_->currentIndex()));
  std::vector<std::string> inputTexts;
  for (const auto* input : inputs_) inputTexts.push_back(input->text().toStdString());
  std::vector<std::string> resultTexts;
  for (const auto* result : results_) resultTexts.push_back(result->text().toStdString());
  return domain::shapeReport(shape, inputTexts, resultTexts, lineEnd);
}

}  // namespace zentivo::ui::tools
