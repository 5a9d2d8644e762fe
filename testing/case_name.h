#pragma once
// Readable names for the cases of parametrized tests. GoogleTest accepts only letters,
// digits and '_' in a name, so operators are spelled out and other characters become '_'.
#include <string>
#include <string_view>

namespace zentivo::test_names {

inline std::string caseName(std::string_view text) {
  std::string name;
  const auto separate = [&name] {
    if (!name.empty() && name.back() != '_') name += '_';
  };
  const auto word = [&](std::string_view spelled) {
    separate();
    name += spelled;
    name += '_';
  };
  for (const char c : text) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      name += c;
      continue;
    }
    switch (c) {
      case '+': word("plus"); break;
      case '-': word("minus"); break;
      case '*': word("times"); break;
      case '/': word("slash"); break;
      case '^': word("pow"); break;
      case '%': word("percent"); break;
      case '!': word("bang"); break;
      case '.': word("dot"); break;
      case ',': word("comma"); break;
      case '(': word("open"); break;
      case ')': word("close"); break;
      case '=': word("eq"); break;
      case '<': word("lt"); break;
      case '>': word("gt"); break;
      case '"': word("quote"); break;
      case ';': word("semicolon"); break;
      default: separate(); break;
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? std::string("empty") : name;
}

// A case name made unique by its position, for tables whose texts may repeat.
inline std::string caseName(std::string_view text, std::size_t index) {
  return caseName(text) + "_" + std::to_string(index);
}

}  // namespace zentivo::test_names
