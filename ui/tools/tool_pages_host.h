#pragma once
// What the currency page needs from the main window: the display's value, the
// display and tape to write to, and the currency list and default of the state file.
#include <string>
#include <vector>

#include "settings/state_file.h"

namespace zentivo::ui::tools {

class ToolPagesHost {
 public:
  virtual ~ToolPagesHost() = default;
  virtual double displayValue() const = 0;
  virtual void showInDisplay(double value) = 0;
  virtual void printToTape(const std::vector<std::string>& lines) = 0;
  // The currency list and the default currency (name and rate text), kept for the run.
  virtual settings::StateFile& state() = 0;
};

}  // namespace zentivo::ui::tools
