#pragma once
// The one-line text every caller shows for a failed evaluation, such as
// "Syntax error : ')' expected" or "Unknown parser internal error".
#include <exception>
#include <string>

namespace zentivo::parser {

// The text for any error that left an evaluation; a parser error is described by its
// category, anything else as an internal error.
std::string parserErrorText(std::exception_ptr error);

// The same for the exception being handled; call it inside a catch block:
//   try { value = parser.Evaluate(text); } catch (...) { show(currentParserErrorText()); }
std::string currentParserErrorText();

}  // namespace zentivo::parser
