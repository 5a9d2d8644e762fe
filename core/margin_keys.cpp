// The three cost/sell/margin pairs. The margin is always on the selling price:
// margin = (selling price - cost price) / selling price.
#include <cmath>

#include "core/calculator_texts.h"
#include "core/engine.h"
#include "core/number_format.h"

namespace zentivo::core {

void CalculatorEngine::savePriceKey(PendingOp op) {
  std::string& saved = op == PendingOp::SellPrice   ? sellPriceText_
                       : op == PendingOp::CostPrice ? costPriceText_
                                                    : marginCostText_;
  saved = display_;
  pending_ = op;
  // The typed line stays as it is; the value starts the line the next number fills.
  tape_.commitLine({.value = display_}, tapeContext());
  entry_ = "0.";
  expectNewNumber();
  point_ = false;
}

void CalculatorEngine::marginResultKey(PendingOp required) {
  // The second key of a pair without its first does nothing.
  if (pending_ != required) return;
  const double shown = readShownNumber(display_);

  double result = 0;
  std::string_view label;
  switch (required) {
    case PendingOp::SellPrice: {
      const double sell = readShownNumber(sellPriceText_);
      result = sell - sell * shown * 0.01;
      label = texts::kCostPrice;
      break;
    }
    case PendingOp::CostPrice:
      result = readShownNumber(costPriceText_) / (1 - shown * 0.01);
      label = texts::kSellingPriceShouldBe;
      break;
    default:
      result = shown == 0 ? 0 : (shown - readShownNumber(marginCostText_)) * 100 / shown;
      label = texts::kProfitMargin;
      break;
  }
  if (!std::isfinite(result)) {
    // A margin of 100% leaves no selling price.
    tape_.clearLiveLine();
    showMessage(texts::kResultNotANumber);
    finishMarginKey();
    showEntry();
    return;
  }

  tape_.commitSeparator();
  if (required == PendingOp::MarginCost && shown == 0) {
    // No margin on a selling price of 0.
    entry_ = format(0);
    showEntry();
    tape_.commitLine({.value = texts::kZeroSellPriceError, .raw = true}, tapeContext());
  } else {
    entry_ = format(result);
    showEntry();
    tape_.commitLine({.value = entry_, .label = std::string(label) + "  "}, tapeContext());
  }
  tape_.lineBreak();
  finishMarginKey();
}

void CalculatorEngine::finishMarginKey() {
  entry_ = "0.";
  expectNewNumber();
  pending_ = PendingOp::None;
  runningSubtotal_ = 0;
  restartItemCounter();
}

}  // namespace zentivo::core
