#pragma once
// The working copy of the calculator's settings that the options sheet edits. The
// window fills it when the sheet opens and takes it back only on "OK".
namespace zentivo::ui {

enum class TapeSizeAction { Reset = 0, Increase = 1, IncreaseMore = 2, NoChange = 3 };

struct CalculatorOptions {
  // "Calculator Modes"
  int emulation = 0;    // 0 calculator, 1 adding machine, 2 spreadsheet
  int percentMode = 0;  // 0 to 4
  TapeSizeAction tapeSizeAction = TapeSizeAction::NoChange;
  bool tapeOnly = false;
  int keypadModel = 0;  // 0 none, 1 Canon LS-120TKII, 2 Canon DK 100i
  // "Display and Voice"
  bool numbering = false;
  bool average = false;
  bool largeDisplay = true;
  bool statusBar = false;
  bool redHints = false;
  bool hideSpecialKeys = false;
  bool dontShowRepeat = false;
  bool voiceReadback = false;
  bool useCanonCheck = false;  // shown on the page and carried back, read by nothing
  int decimalPrecision = 0;    // 0 floating, k = k - 1 decimals
  int tapeSizeStep = -1;       // 0 to 4 when chosen in "Tape Size", else -1
  int speechLanguage = 1033;
  bool keepTape = false;  // "Keep the tape between runs"
  // Carried through the sheet for the pages that are not shown.
  bool tapeFocus = false;
  int decimalMode = 0;
  int roundingMode = 0;
  int activePage = 0;  // "ProPageActiveIndex"

  bool operator==(const CalculatorOptions&) const = default;
};

}  // namespace zentivo::ui
