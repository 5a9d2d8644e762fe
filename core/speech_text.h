#pragma once
// The texts handed to the speech engine: tape text prepared for reading aloud, and a
// number as voice readback speaks it.
#include <string>
#include <string_view>

namespace zentivo::core {

// The tape (or the selected part of it) as "Speak Tape" reads it, in this order: lower
// case; "count=" becomes "#"; the separator row before a result becomes " = "; every "#"
// goes with the characters after it up to the next blank (line numbers and counts are
// not read); "-", "*" and "/" become " MINUS ", " MULTIPLIED BY " and " DIVIDED BY ";
// 3.14159, 3.1416, 3.141 and 3.14 standing as whole numbers become "PIE".
std::string prepareTapeForSpeech(std::string_view tapeText);

// A number as voice readback speaks it: a trailing "." becomes a blank ("5." is 5).
std::string spokenNumber(std::string_view text);

}  // namespace zentivo::core
