/*
 * Holds the fixed texts that the calculators and report code show or build messages from, as
 * compile-time string views, so each text is shared without copying and joined or compared as a
 * view.
 */
#pragma once
// Message texts of the financial calculators and their report services,
// byte for byte as the program shows them.
#include <string_view>

namespace zentivo::calculators::messages {

inline constexpr std::string_view kNoPrinter =
    "I cannot print anything because you have not setup a default printer for this computer.";
// report_save shows this as the message of a failed save and keeps the cause apart as its detail.
inline constexpr std::string_view kCouldNotCreateFile = "Couldn't create the file!";
// Begins with a space because replaceQuestion appends it straight after the path, giving the path,
// "already exist", and the question on the next line.
inline constexpr std::string_view kReplaceQuestionTail = " already exist\nDo you want to replace it?";

inline constexpr std::string_view kNotImplemented =
    "Sorry...this Financial Calculation is not implemented yet.\n\n"
    "Upgrades to Zentivo are announced on the Ostrel Co. web site.";

inline constexpr std::string_view kValuesMakeNoSense =
    "One of the values entered does not make sense. Could you please check your values and press 'Calculate' "
    "again.\n\nNote: Enter numbers without any punctuation or symbols. For example, if you wanted to enter "
    "$1,000,000.00, please DON'T enter it like that. You should enter it as:  1000000.00";
inline constexpr std::string_view kInformationMissing =
    "I cannot perform your calculation -- you haven't entered all the information necessary or some values may "
    "not be valid. Could you please check your entries, and press 'Calculate' when you are sure they are "
    "correct.\n\nNote: Enter numbers without any punctuation or symbols. For example, if you wanted to enter "
    "$1,000,000.00, please DON'T enter it like that. You should enter it as:  1000000.00";
inline constexpr std::string_view kCalculateBeforePrinting = "Calculate loan payment before printing";
// The number 65535 is part of the text itself; nothing here derives it from a limit.
inline constexpr std::string_view kScheduleTooLong =
    "The schedule would have more than 65535 rows. Could you please check your values and press 'Calculate' "
    "again.";
inline constexpr std::string_view kPaymentBelowInterest = "The payment is lower than the interest of the amount";

}  // namespace zentivo::calculators::messages
