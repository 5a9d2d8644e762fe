// libFuzzer entry: each input is a few lines of text evaluated one after the other by one
// parser (so variables and answers build up), in the angle mode chosen by the first byte.
// Anything but a value or a parser error (a crash, a leak, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "parser/error_text.h"
#include "parser/expr_parser.h"
#include "parser/parser_exceptions.h"
#include "parser/result_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zentivo::parser;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  CExprParser parser;
  if (!input.empty()) {
    parser.angleMode = static_cast<AngleMode>(input.front() % 4);
    input.remove_prefix(1);
  }
  while (!input.empty()) {
    const std::size_t lineEnd = input.find('\n');
    const std::string_view line = input.substr(0, lineEnd);
    input.remove_prefix(lineEnd == std::string_view::npos ? input.size() : lineEnd + 1);
    try {
      const double value = parser.Evaluate(line);
      typedResultText(value);
      exactResultText(value);
    } catch (const CExprParserException&) {
      if (parserErrorText(std::current_exception()) == "Unknown parser internal error")
        __builtin_trap();
    }
  }
  return 0;
}
