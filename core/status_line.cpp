#include "core/status_line.h"

#include <array>
#include <string_view>

#include "core/calculator_texts.h"
#include "core/number_format.h"

namespace zentivo::core {
namespace {

// Labels of the older five-value decimal setting, indexed by precision code; codes 5
// and 6 have none.
constexpr std::array<std::string_view, 5> kDecimalLabels = {
    "Floating", "0 decimal places", "2 decimal places", "4 decimal places", "Automatic"};

std::string_view modeText(EmulationMode mode) {
  switch (mode) {
    case EmulationMode::AddingMachine: return texts::kModeAddingMachine;
    case EmulationMode::Spreadsheet: return texts::kModeSpreadsheet;
    case EmulationMode::Calculator: break;
  }
  return texts::kModeCalculator;
}

}  // namespace

std::string statusLineText(const EngineSettings& settings, double runningGrandTotal) {
  std::string text;
  const auto part = [&text](std::string_view piece) {
    text += piece;
    text += ' ';
  };
  part(texts::kEmulate);
  part(modeText(settings.emulation));
  part(texts::kReadback);
  part(settings.readback ? texts::kOn : texts::kOff);
  if (settings.precisionCode >= 0 && settings.precisionCode < static_cast<int>(kDecimalLabels.size()))
    part(kDecimalLabels[static_cast<std::size_t>(settings.precisionCode)]);
  part(texts::kGrandTotalIsNow);
  part(formatShown(runningGrandTotal, settings.precisionCode));
  return text;
}

}  // namespace zentivo::core
