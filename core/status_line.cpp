#include "core/status_line.h"

#include <string>
#include <string_view>

#include "core/calculator_texts.h"
#include "core/number_format.h"

namespace zentivo::core {
namespace {

// The decimals as the "Decimal Precision" list names them: code 0 is "Default", code k
// shows k - 1 decimals.
std::string decimalsText(int precisionCode) {
  if (precisionCode < 1 || precisionCode > 6) return "Floating decimals";
  const int decimals = precisionCode - 1;
  return std::to_string(decimals) + (decimals == 1 ? " decimal place" : " decimal places");
}

// A part of the stored texts without its line end.
std::string_view withoutLineEnds(std::string_view text) {
  while (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  return text;
}

std::string_view modeText(EmulationMode mode) {
  switch (mode) {
    case EmulationMode::AddingMachine: return texts::kModeAddingMachine;
    case EmulationMode::Spreadsheet: return texts::kModeSpreadsheet;
    case EmulationMode::Calculator: break;
  }
  return texts::kModeCalculator;
}

}  // namespace

std::string statusLineText(const EngineSettings& settings, double grandTotal) {
  // One line a setting, each "label value" without stray blanks.
  const auto line = [](std::string_view label, std::string_view value) {
    return std::string(withoutLineEnds(label)) + " " + std::string(withoutLineEnds(value));
  };
  return line(texts::kEmulate, modeText(settings.emulation)) + "\n" +
         line(texts::kReadback, settings.readback ? texts::kOn : texts::kOff) + "\n" +
         decimalsText(settings.precisionCode) + "\n" +
         line(texts::kGrandTotalIsNow, formatShown(grandTotal, settings.precisionCode));
}

}  // namespace zentivo::core
