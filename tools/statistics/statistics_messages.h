#pragma once
// Message texts of the statistics calculators, byte for byte as the dialogs show them.
#include <string_view>

namespace zentivo::tools::messages {

inline constexpr std::string_view kFewerSamples =
    "The number of data samples entered is less than the number of samples that you specified you were going to "
    "enter. Please check your entries again. If you have actually entered all your data samples, then please reduce "
    "the number of data samples that you specified to match the number of data entries actually entered.";
inline constexpr std::string_view kChiSquaredMissing =
    "I cannot perform your calculation -- you haven't entered all the information necessary or some values may not be "
    "valid. Could you please check your entries, and press 'Calculate' when you are sure they are correct.\n";
// Shown in a result line in place of a quantity that divides by zero.
inline constexpr std::string_view kCannotBeComputed = "cannot be computed";

}  // namespace zentivo::tools::messages
