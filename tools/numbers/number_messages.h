/*
 * Holds the number tools' message texts, which are compared and shown byte for byte, so spacing
 * and wording inside them must stay as written. Most are fixed views. One is built with a number
 * inserted.
 */
#pragma once
// Message texts of the number tools, byte for byte as the dialogs show them.
#include <string>
#include <string_view>

namespace zentivo::tools::messages {

inline constexpr std::string_view kTooLarge = "This number is too large. ";
// Returned by arithmeticSeriesSum when a bound is past kSeriesBoundLimit or a running sum passes
// kSumBound.
inline constexpr std::string_view kTooLargeCorrect = "This number is too large. Can you correct and try again please.";
// Shared by arithmeticSeriesSum and fibonacciSequence when the last or second value is not above
// the first.
inline constexpr std::string_view kFinalMustBeLarger =
    "The final number, of course, must be larger than the starting number. Please correct and try again.";
// The position 187 in this text must match kLastFibonacciPosition, above which fibonacciText
// returns it.
inline constexpr std::string_view kFibonacciBeyondExact =
    "This number is too large. Can you correct and try again please. (Positions 1 to 187 are shown exactly.)";
// fibonacciText returns this for position 0, since counting starts at 1 with value 0.
inline constexpr std::string_view kNoZerothFibonacci =
    "We consider the first number in the Fibonacci series here to be the first number, ie, number 1 (which is value 0 "
    "above). Thus there is no 0th number.";
// Refusals of inputs that would never finish.
inline constexpr std::string_view kIncreaseAboveZero =
    "The increase must be a whole number above 0. Please correct and try again.";
inline constexpr std::string_view kRandomRangeOutside =
    "The numbers must lie between 0 and 32767. Please correct and try again.";

// The count is inserted in decimal: tooManyRandomNumbers(5) reads "...holds at most 5 numbers.
// ...".
inline std::string tooManyRandomNumbers(int most) {
  return "A random list between these values holds at most " + std::to_string(most) +
         " numbers. Please correct and try again.";
}

// A status text shown while work runs, not a refusal. Its irregular spacing is part of the
// byte-for-byte text.
inline constexpr std::string_view kPrimeListStatus =
    "It will take time to generate this series of prime numbers. Please be patient. (The program has not crashed.)(I "
    "am using a simplified Sieve of Eratosthenes up to the square root of the number.) If you wait long enough the full "
    "series will be generated.";
// Like kPrimeListStatus, a waiting text kept exactly, including its double spaces and trailing
// space.
inline constexpr std::string_view kSeriesStatus =
    "Please wait a moment (or more)  ( I do not use a Gaussian or other method to summate, but simply add numbers. "
    "This works well for most practical series, but if you enter a large number such as this, it can take a fast "
    "computer like me even a while to  summate....)   (If you dont want to wait, unfortunately, you will have to "
    "CTRL-ATL-DEL Zentivo since to speed things up  I don't check ESCAPE between loops.) ";

}  // namespace zentivo::tools::messages
