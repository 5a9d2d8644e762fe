// Random and hostile text must end in a value or a parser error: never a crash, a hang or
// another kind of exception. Seeded, so a failure repeats.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "parser/error_text.h"
#include "parser/expr_parser.h"
#include "parser/parser_exceptions.h"

namespace zentivo::parser {
namespace {

// Pieces that make mostly well-formed text, with enough junk to reach every error.
constexpr std::string_view kPieces[] = {
    "0",        "1",     "2",    "7",     "30",       ".5",   "1.2.", "170",   "1e3",
    "x",        "y",     "pi",   "e",     "q",        "=",    "+",    "-",     "*",
    "/",        "%",     "^",    "!",     "(",        ")",    ",",    " ",     ";",
    "\xC2\xB0", "\xB0",  "sin(", "asin(", "ans(",     "ncp(", "nap(", "logn(", "sum(",
    "product(", "sqrt(", "ln(",  "#",     "\xC3\xA9", "\xFF", "\t",   "0^0"};

void expectValueOrParserError(CExprParser& parser, const std::string& text) {
  try {
    parser.Evaluate(text);
  } catch (const CExprParserException& e) {
    EXPECT_GE(e.code, 1001) << text;
    EXPECT_LE(e.position, static_cast<std::int32_t>(text.size())) << text;
    EXPECT_NE(parserErrorText(std::current_exception()), "Unknown parser internal error") << text;
  } catch (...) {
    ADD_FAILURE() << "foreign exception for " << text;
  }
}

TEST(RandomInput, TokenSoupGivesValuesOrParserErrors) {
  std::mt19937 random(20261212);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<int> mode(0, 4);
  CExprParser parser;  // one instance, so variables and answers build up as in real use
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int i = length(random); i > 0; --i) text += kPieces[piece(random)];
    parser.angleMode = static_cast<AngleMode>(mode(random));
    expectValueOrParserError(parser, text);
  }
}

TEST(RandomInput, RandomBytesGiveValuesOrParserErrors) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 64);
  CExprParser parser;
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int i = length(random); i > 0; --i) text += static_cast<char>(byte(random));
    expectValueOrParserError(parser, text);
  }
}

}  // namespace
}  // namespace zentivo::parser
