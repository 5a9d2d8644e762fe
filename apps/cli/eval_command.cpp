// zentivo eval [--angle deg|rad|grad] [--exact] EXPR...
// Evaluates each EXPR with one parser, so variables and ans() carry from one to the next,
// and prints one line per EXPR: the value (with " ; " and the warning, if any) or the error.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "apps/cli/angle_names.h"
#include "apps/cli/commands.h"
#include "apps/cli/program_options.h"
#include "parser/error_text.h"
#include "parser/expr_parser.h"
#include "parser/result_text.h"

namespace zentivo::cli {

namespace {


struct EvalOptions {
  parser::AngleMode angleMode = parser::AngleMode::Degrees;
  bool exact = false;
  std::size_t firstExpression = 0;
};

// An argument is an option when it starts with "--" and a letter, so that "--5" and
// "-2^2" are expressions. "--" ends the options.
bool looksLikeOption(std::string_view argument) {
  if (argument == "--") return true;
  if (argument.size() < 3 || argument.substr(0, 2) != "--") return false;
  const char first = argument[2];
  return (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
}

// The options, or nullopt after reporting a bad command line to `err`.
std::optional<EvalOptions> readOptions(const Arguments& args, std::ostream& err) {
  EvalOptions options;
  std::size_t i = 0;
  for (; i < args.size() && looksLikeOption(args[i]); ++i) {
    const std::string_view argument = args[i];
    if (argument == "--") {
      ++i;
      break;
    }
    if (argument == "--exact") {
      options.exact = true;
      continue;
    }
    std::optional<std::string_view> angle;
    if (argument == "--angle" && i + 1 < args.size()) {
      angle = args[++i];
    } else if (argument.starts_with("--angle=")) {
      angle = argument.substr(std::string_view("--angle=").size());
    }
    if (!angle) {
      err << "zentivo eval: bad option '" << argument << "'\n" << evalUsage();
      return std::nullopt;
    }
    const std::optional<parser::AngleMode> mode = angleModeNamed(*angle);
    if (!mode) {
      err << "zentivo eval: bad angle unit '" << *angle << "'\n" << evalUsage();
      return std::nullopt;
    }
    options.angleMode = *mode;
  }
  if (i >= args.size()) {
    err << "zentivo eval: no expression given\n" << evalUsage();
    return std::nullopt;
  }
  options.firstExpression = i;
  return options;
}

}  // namespace

int runEvalCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (asksForHelp(args)) {
    out << evalUsage();
    return 0;
  }
  const std::optional<EvalOptions> options = readOptions(args, err);
  if (!options) return kUsageError;

  parser::CExprParser evaluator;
  evaluator.angleMode = options->angleMode;
  bool anyFailed = false;
  for (std::size_t i = options->firstExpression; i < args.size(); ++i) {
    try {
      const double value = evaluator.Evaluate(args[i]);
      out << (options->exact ? parser::exactResultText(value) : parser::typedResultText(value));
      if (evaluator.HasWarning()) out << " ; " << evaluator.GetWarningMessage();
    } catch (...) {
      out << parser::currentParserErrorText();
      anyFailed = true;
    }
    out << '\n';
  }
  return anyFailed ? 1 : 0;
}

}  // namespace zentivo::cli
