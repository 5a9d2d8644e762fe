#pragma once
// The options the keystroke engine reads; the window replaces them when the options
// sheet closes.

namespace zentivo::core {

enum class EmulationMode { Calculator = 0, AddingMachine = 1, Spreadsheet = 2 };

struct EngineSettings {
  EmulationMode emulation = EmulationMode::Calculator;
  int percentMode = 0;     // 0 to 4
  int precisionCode = 0;   // 0 floating, 1 to 6: code - 1 decimals
  bool readback = true;    // speak each completed number
  bool numbering = false;  // "#n" line numbers and the count line
  bool average = false;    // the average line after a result
};

}  // namespace zentivo::core
