/*
 * Plain string_view constants with no logic. The engine hands them to its host, prints them on the
 * tape as labels, or reads them into the status line. Labels with trailing spaces and status parts
 * with newlines keep that whitespace, so these constants must not be trimmed or reworded.
 */
#pragma once
// Every text the calculator core shows: message boxes, tape labels and marks, the status
// line parts. They are the program's own strings and must stay byte for byte.
#include <string_view>

namespace zentivo::core::texts {

// Message boxes.
inline constexpr std::string_view kDivideByZero = "You cannot divide by zero!";
inline constexpr std::string_view kPermutationParameters = "Parameter must be an integer and val2  should less than val1";
inline constexpr std::string_view kRateInvalid = "Rate value is invalid";
// memoryAddKey fails with this when adding the display value to the memory would give a result
// that is not finite. In that case the memory and the tape stay unchanged.
inline constexpr std::string_view kResultNotANumber = "The result is too large or not a number!";

// The adding-machine reminder dialog.
inline constexpr std::string_view kAddingMachineReminder =
    "You are in Adding Machine mode now.\n\nYou must enter the sign of this number (eg, a '+' or a '-').\n\n"
    "Then you can press equal (or Enter or other 'Total' key) for the total addition.";
inline constexpr std::string_view kReminderContinue = "OK..... Continue";
inline constexpr std::string_view kReminderModeInfo = "Info about 'Adding Machine' mode";
inline constexpr std::string_view kReminderBackToCalculator = "Go back to 'Calculator' mode";

// Tape labels.
inline constexpr std::string_view kRunningSubTotal = "Running SubTotal  ";
// clearAllKey prints this beside the raw value "0", then breaks the line.
inline constexpr std::string_view kClear = "Clear   ";
inline constexpr std::string_view kGrandTotal = "Grand Total  ";
inline constexpr std::string_view kRepeat = "(repeat)   ";
inline constexpr std::string_view kTotal = "Total  ";
// memoryAddKey picks M+ for a positive sign and M- otherwise. It writes the label on the live line
// between two line breaks.
inline constexpr std::string_view kMemoryPlus = "M+   ";
inline constexpr std::string_view kMemoryMinus = "M-   ";
// memoryRecallKey puts this beside the recalled value on the live line.
inline constexpr std::string_view kMemoryRecall = "MR   ";
inline constexpr std::string_view kTotalWithTax = "Total with TAX is:";
// Printf-style, with two %s fields; "%%" prints one percent sign after the second field.
inline constexpr std::string_view kTaxLineFormat = "%s ( %s%% ) TAX is:";
inline constexpr std::string_view kProfitMargin = "Profit Margin(%) is:";
inline constexpr std::string_view kCostPrice = "Cost Price is:";
inline constexpr std::string_view kSellingPriceShouldBe = "Selling Price should be:";
inline constexpr std::string_view kZeroSellPriceError = "(Error: Sell Price of $0.00 cannot be used.)";
inline constexpr std::string_view kCount = "count";
inline constexpr std::string_view kAverage = "Average";

// Marks of the saved-price lines; %1 is the saved text, "%%" a percent sign.
inline constexpr std::string_view kSellPriceMark = "Selling Price is %1, Margin(%%) is:";
inline constexpr std::string_view kCostPriceMark = "Cost Price is %1, Margin(%%) is:";
inline constexpr std::string_view kMarginCostMark = "Cost is %1, Selling price is:";

// Status line parts.
inline constexpr std::string_view kEmulate = "Emulate:";
// Each mode name ends in a newline, so whatever part follows it starts on a new line.
inline constexpr std::string_view kModeCalculator = "Calculator\n";
inline constexpr std::string_view kModeAddingMachine = "Adding Machine\n";
inline constexpr std::string_view kModeSpreadsheet = "Spreadsheet\n";
inline constexpr std::string_view kReadback = "Automatic Voice Readback:";
inline constexpr std::string_view kOn = "ON\n";
inline constexpr std::string_view kOff = "OFF\n";
// The leading newline separates this part from whatever comes before it.
inline constexpr std::string_view kGrandTotalIsNow = "\nGrand Total is now:";

}  // namespace zentivo::core::texts
