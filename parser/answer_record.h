#pragma once
// The results of past evaluations that "ans" reads back.
#include <deque>
#include <string>

namespace zentivo::parser {

struct AnswerRecord {
  std::string expression;
  double value = 0.0;
};

// Newest record at the front: ans(1) reads index 0.
using AnswerHistory = std::deque<AnswerRecord>;

}  // namespace zentivo::parser
