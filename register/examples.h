#pragma once
// The worked examples of the shortcuts window: for each, its list entry, its window's
// caption, a summary, numbered steps and the tape they print. The steps are the keys
// themselves (as `tolvarin keys` tokens), so the tape shown can be checked by replaying
// them; steps through the settings dialog carry the change their "save" makes.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "register/register_settings.h"

namespace tolvarin {

// What saving the settings dialog in a step changes.
using SettingsChange = void (*)(RegisterSettings&);

struct ExampleStep {
  std::string_view text;          // shown instead of the keys when given
  std::string_view keys;          // space-separated key tokens, pressed in order
  SettingsChange change = nullptr;  // applied as the settings dialog's OK applies it
};

struct Example {
  std::string_view entry;    // the line of the examples list
  std::string_view caption;  // the example window's title
  std::string_view summary;
  std::vector<ExampleStep> steps;
  std::vector<std::string_view> notes;       // further lines (the symbols of the register)
  std::vector<std::string_view> sampleTape;  // as printed, without the receipts' trailers
};

inline constexpr std::string_view kExamplesPrompt = "Click arrow to choose an example...";

// The 31 examples in list order.
std::span<const Example> examples();

// "[100] + [DEPARTMENT 1]" for the keys "100 D1"; the step's own text when it has one.
std::string stepText(const ExampleStep& step);

// The values the examples assume: tax 1 at 5.50 %, department 1 taxed by tax 1,
// department 2 untaxed, PLU 1 at 1.50 and a preset discount of 5 %.
RegisterSettings withExampleValues(RegisterSettings settings);
// The same five values taken back from `original`.
RegisterSettings withOwnValues(RegisterSettings settings, const RegisterSettings& original);

}  // namespace tolvarin
