/*
 * Builds a five-step page that keeps a named list of currency rates in the host's shared state and
 * multiplies an entered amount by the selected rate. The combo box mirrors
 * host_.state().currencies by index. fillList rebuilds the box from that vector, and showRate
 * copies the selected entry's name and rate into the edit fields, so every handler that changes
 * the vector ends by calling one of them. A successful convert shows the formatted result and sets
 * hasResult_, which the take-result, insert and print buttons require before they act. Each
 * conversion also writes the state's default currency name and rate, and the default name picks
 * the entry selected when the page is built.
 */
#include "ui/tools/currency_page.h"

#include <QComboBox>
#include <algorithm>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "calculators/printf_format.h"
#include "calculators/rounding.h"
#include "tools/currency_list.h"
#include "window_kit/qt_text.h"
#include "window_kit/dialog_button.h"
#include "ui/financial/user_prompts.h"
#include "ui/tools/tool_pages_host.h"

namespace zentivo::ui::tools {
namespace {


namespace domain = zentivo::tools;

// Bold caption for one numbered step; the parent owns the label through Qt's parent-child tree.
QLabel* stepLabel(QWidget* parent, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setStyleSheet(QStringLiteral("font-weight: bold;"));
  return label;
}

}  // namespace

// Lays out the steps in a two-column grid, connects each button to its handler, and only then
// seeds the list, so the selection made by fillList already reaches showRate.
CProPageCurrency::CProPageCurrency(ToolPagesHost& host, financial::UserPrompts& prompts, QWidget* parent)
    : QWidget(parent), host_(host), prompts_(prompts) {
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral("Currency Conversion Calculator"), this);
  title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt;"));
  layout->addWidget(title);
  auto* explanation = new QLabel(
      QStringLiteral("(You can enter whatever name and whatever rate you would like. Zentivo will simply multiply the "
                     "'currency amount' you specify below by this number. For example, you could give a currency "
                     "name of  'US dollar -> Canadian dollar' and a conversion rate of 1.431  (example only -- actual "
                     "conversion rates fluctuate each day))"),
      this);
  explanation->setWordWrap(true);
  layout->addWidget(explanation);

  auto* grid = new QGridLayout;
  int row = 0;
  auto* nameLabel = stepLabel(this, "1. Enter or edit a currency name (optional):");
  // Captions span both columns (row, column 0, one row, two columns); the field and its button
  // then share the next row, so row advances only on the second widget of the pair.
  grid->addWidget(nameLabel, row++, 0, 1, 2);
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("name"));
  nameLabel->setBuddy(name_);
  auto* add = dialogButton(this, "Add this new currency to list...", "add");
  grid->addWidget(name_, row, 0);
  grid->addWidget(add, row++, 1);

  auto* currenciesLabel = stepLabel(this, "2. Select a currency from list (or use one shown as default)");
  grid->addWidget(currenciesLabel, row++, 0, 1, 2);
  currencies_ = new QComboBox(this);
  currencies_->setObjectName(QStringLiteral("currencies"));
  currenciesLabel->setBuddy(currencies_);
  auto* remove = dialogButton(this, "Delete this currency from list...", "delete");
  grid->addWidget(currencies_, row, 0);
  grid->addWidget(remove, row++, 1);

  auto* rateLabel = stepLabel(this, "3. Enter or edit a currency conversion rate (optional):");
  grid->addWidget(rateLabel, row++, 0, 1, 2);
  rate_ = new QLineEdit(this);
  rate_->setObjectName(QStringLiteral("rate"));
  rateLabel->setBuddy(rate_);
  // The validator limits typed text to a double form; handlers still parse the text with
  // core::readShownNumber when they use it.
  rate_->setValidator(new QDoubleValidator(rate_));
  auto* saveRateButton = dialogButton(this, "Click here to save this rate", "save-rate");
  grid->addWidget(rate_, row, 0);
  grid->addWidget(saveRateButton, row++, 1);

  auto* amountLabel = stepLabel(this, "4. Enter a currency amount to convert:");
  grid->addWidget(amountLabel, row++, 0, 1, 2);
  amount_ = new QLineEdit(this);
  amount_->setObjectName(QStringLiteral("amount"));
  amountLabel->setBuddy(amount_);
  amount_->setValidator(new QDoubleValidator(amount_));
  grid->addWidget(amount_, row++, 0);
  auto* fromResult =
      dialogButton(this, "Click here if you want this number to be taken from result below...", "from-result");
  auto* fromDisplay =
      dialogButton(this, "Click here if you want this number to be taken from main calculator display...",
                   "from-display");
  grid->addWidget(fromResult, row++, 0, 1, 2);
  grid->addWidget(fromDisplay, row++, 0, 1, 2);

  grid->addWidget(stepLabel(this, "5. Click button to perform currency conversion:"), row++, 0, 1, 2);
  auto* convertButton = dialogButton(this, "Click here to calculate the amount of second currency", "convert");
  grid->addWidget(convertButton, row++, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("The converted amount is:"), this), row, 0);
  result_ = new QLabel(this);
  result_->setObjectName(QStringLiteral("result"));
  grid->addWidget(result_, row++, 1);
  auto* insert =
      dialogButton(this, "Click here if you want this number inserted in main calculator display...", "insert");
  auto* print =
      dialogButton(this, "Click here if you want to print this conversion to main calculator tape...", "print");
  grid->addWidget(insert, row++, 0, 1, 2);
  grid->addWidget(print, row++, 0, 1, 2);
  layout->addLayout(grid);
  layout->addStretch(1);

  connect(add, &QPushButton::clicked, this, &CProPageCurrency::addCurrency);
  connect(remove, &QPushButton::clicked, this, &CProPageCurrency::deleteCurrency);
  connect(saveRateButton, &QPushButton::clicked, this, &CProPageCurrency::saveRate);
  connect(convertButton, &QPushButton::clicked, this, &CProPageCurrency::convert);
  connect(fromResult, &QPushButton::clicked, this, &CProPageCurrency::takeResult);
  connect(fromDisplay, &QPushButton::clicked, this, &CProPageCurrency::takeDisplay);
  connect(insert, &QPushButton::clicked, this, &CProPageCurrency::insertIntoDisplay);
  connect(print, &QPushButton::clicked, this, &CProPageCurrency::printToTape);
  // Keeps the name and rate fields in step with the selection; fillList blocks this signal while
  // it rebuilds and calls showRate itself.
  connect(currencies_, &QComboBox::currentIndexChanged, this, &CProPageCurrency::showRate);

  // The list starts with the default currency when it is in the list.
  auto& state = host_.state();
  // The list is prepared in the shared state before the combo box is filled from it.
  domain::startCurrencyList(state);
  // Index 0 stays selected when no entry matches the default name; if several entries match, the
  // loop keeps the last one because it never breaks.
  int selected = 0;
  for (std::size_t k = 0; k < state.currencies.size(); ++k) {
    if (state.currencies[k].name == state.defaultCurrencyName) selected = static_cast<int>(k);
  }
  fillList(selected);
}

void CProPageCurrency::fillList(int selected) {
  // Blocks the combo box's signals, so clear() and addItem() don't run showRate on each
  // intermediate index; showRate runs once at the end instead.
  const QSignalBlocker blocker(currencies_);
  currencies_->clear();
  for (const auto& currency : host_.state().currencies) currencies_->addItem(fromView(currency.name));
  // Clamps the requested index to the last entry, e.g. selected 5 with 3 entries selects 2; an
  // empty list gives -1.
  currencies_->setCurrentIndex(currencies_->count() == 0 ? -1 : std::min(selected, currencies_->count() - 1));
  showRate();
}

void CProPageCurrency::showRate() {
  const int index = currencies_->currentIndex();
  const auto& currencies = host_.state().currencies;
  // An index of -1 means the list is empty, so both fields are cleared instead of indexing the
  // vector; the rate is shown through domain::rateText, not as it was typed.
  rate_->setText(index < 0 ? QString()
                           : QString::fromStdString(domain::rateText(currencies[static_cast<std::size_t>(index)].rate)));
  name_->setText(index < 0 ? QString() : fromView(currencies[static_cast<std::size_t>(index)].name));
}

void CProPageCurrency::addCurrency() {
  // domain::addCurrency returns the new entry's position, or no value, which this page reports as
  // a missing name; the list is then rebuilt with that position selected.
  const auto added = domain::addCurrency(host_.state().currencies, name_->text().toStdString(),
                                         core::readShownNumber(rate_->text().toStdString()));
  if (!added) {
    prompts_.showMessage(this, QStringLiteral("Enter a currency name before adding it to the list."));
    return;
  }
  fillList(static_cast<int>(*added));
}

void CProPageCurrency::deleteCurrency() {
  const int index = currencies_->currentIndex();
  if (index < 0) return;
  domain::deleteCurrency(host_.state().currencies, static_cast<std::size_t>(index));
  // Selects the entry before the deleted one: deleting index 3 selects 2, and deleting index 0
  // asks for 0 again, which fillList turns into -1 once the list is empty.
  fillList(std::max(0, index - 1));
}

void CProPageCurrency::saveRate() {
  const int index = currencies_->currentIndex();
  if (index < 0) {
    prompts_.showMessage(this, QString::fromLatin1(domain::kEmptyListMessage));
    return;
  }
  auto& currency = host_.state().currencies[static_cast<std::size_t>(index)];
  // Overwrites the selected entry's rate with the parsed field text; showRate then rewrites the
  // field from the stored value.
  currency.rate = core::readShownNumber(rate_->text().toStdString());
  showRate();
}

void CProPageCurrency::convert() {
  const int index = currencies_->currentIndex();
  // The selection goes in as an optional, so domain::convertCurrency itself handles the empty-list
  // case; its outcome is either a message string or a CurrencyConversion.
  const auto selected = index < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(index));
  const auto outcome = domain::convertCurrency(host_.state().currencies, selected,
                                               core::readShownNumber(amount_->text().toStdString()));
  if (const auto* message = std::get_if<std::string>(&outcome)) {
    prompts_.showMessage(this, fromView(*message));
    return;
  }
  const auto& conversion = std::get<domain::CurrencyConversion>(outcome);
  result_->setText(QString::fromStdString(conversion.resultText));
  resultValue_ = conversion.amount;
  hasResult_ = true;
  // The conversion decides which currency becomes the state's default, and the constructor
  // preselects that name the next time the page is built.
  host_.state().defaultCurrencyName = conversion.defaultName;
  host_.state().defaultCurrencyRate = conversion.defaultRate;
}

void CProPageCurrency::takeResult() {
  // Copies the shown result text back into the amount field, so a result can be converted again
  // with another rate.
  if (hasResult_) amount_->setText(result_->text());
}

void CProPageCurrency::takeDisplay() {
  // The main display's value is written with two decimals through core::formatFixed.
  amount_->setText(QString::fromStdString(core::formatFixed(host_.displayValue(), 2)));
}

void CProPageCurrency::insertIntoDisplay() {
  // The result label's text is parsed back into a number before it goes to the display.
  if (hasResult_) host_.showInDisplay(core::readShownNumber(result_->text().toStdString()));
}

void CProPageCurrency::printToTape() {
  // Printing needs both a result and a selected entry; the tape lines use the selected entry's
  // current name and rate.
  if (!hasResult_) return;
  const int index = currencies_->currentIndex();
  if (index < 0) return;
  const auto& currency = host_.state().currencies[static_cast<std::size_t>(index)];
  // The amount is rounded to two decimals and written with "%.2f", so a typed 3 prints as 3.00.
  const double amount = calculators::RoundToDecimals(core::readShownNumber(amount_->text().toStdString()), 2);
  const std::string amountText = calculators::formatText("%.2f", {amount});
  host_.printToTape(domain::currencyTapeLines(currency.name, amountText, domain::rateText(currency.rate),
                                              result_->text().toStdString()));
}

}  // namespace zentivo::ui::tools
