// zentivo formula list|add|edit|delete|check|run: the user formulas of CalculatorSetting.ini
// in the suite directory, with the same check and the same file rules as the formula panel.
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "apps/cli/angle_names.h"
#include "apps/cli/commands.h"
#include "apps/cli/program_options.h"
#include "scientific/formula_list.h"
#include "scientific/formula_texts.h"
#include "scientific/user_formula.h"
#include "settings/ini_file.h"
#include "settings/ini_file_update.h"
#include "settings/settings_files.h"

namespace zentivo::cli {
namespace {

// The usage text printed after every usage error and on --help.
const std::string_view kUsage = formulaUsage();

// Prints the problem, then the full usage, and returns kUsageError.
int usageError(std::ostream& err, std::string_view problem) {
  err << "zentivo formula: " << problem << '\n' << kUsage;
  return kUsageError;
}

// A position N as typed: digits only. Too many digits give a position no list has.
std::optional<std::size_t> positionArgument(std::string_view text) {
  // Signs, spaces and empty text are refused. On overflow, from_chars is mapped to SIZE_MAX, which
  // indexOf rejects as a missing position. So "99999999999999999999" reports that there is no such
  // formula rather than a bad N.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::size_t position = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), position);
  if (error == std::errc::result_out_of_range) return std::numeric_limits<std::size_t>::max();
  return position;
}

// The list index of position N, or a message naming the position that does not exist.
std::optional<std::size_t> indexOf(const scientific::FormulaList& list, std::size_t position, std::ostream& err,
                                   std::string_view argument) {
  // Positions count from 1: position 1 is index 0, and 0 is never valid.
  if (position >= 1 && position <= list.size()) return position - 1;
  err << "zentivo formula: there is no formula " << argument << " (the list has " << list.size() << ")\n";
  return std::nullopt;
}

// Applies the change to the file as it is now and writes it back, all under the file's
// lock, so parallel runs and the window never lose each other's changes.
template <typename Change>
int changeList(std::ostream& err, Change change) {
  // status carries the change's own result out of the lambda. The lambda returns true only when
  // that result is 0. failed holds a message when the file update itself fails; that gives 1, and
  // otherwise the change's status is returned.
  int status = 0;
  const auto failed =
      settings::updateIniFile(settings::calculatorSettingPath(), [&](settings::IniFile& ini) {
        // The list is read inside the update, from the file as it stands then, and not from any
        // earlier read.
        scientific::FormulaList list = scientific::FormulaList::read(ini);
        status = change(list, ini);
        return status == 0;
      });
  if (failed) {
    err << scientific::formula_texts::notSaved(*failed) << '\n';
    return 1;
  }
  return status;
}

// The stored list; a file that exists and cannot be read is an error, not an empty list.
std::optional<scientific::FormulaList> readList(std::ostream& err) {
  settings::IniFileRead read = settings::readIniFile(settings::calculatorSettingPath());
  // A read problem ends the command with 1 instead of showing an empty list.
  if (read.unread) {
    err << "zentivo formula: " << *read.unread << '\n';
    return std::nullopt;
  }
  return scientific::FormulaList::read(read.ini);
}

// The check of add and edit: on failure the message box text goes to err.
bool passesCheck(std::string_view text, std::ostream& err) {
  const scientific::AnnotatedResult check = scientific::checkBeforeStoring(text);
  if (!check.success) err << check.resultText << '\n';
  return check.success;
}

int listCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) return usageError(err, "list takes no arguments");
  const auto list = readList(err);
  if (!list) return 1;
  // Prints each 1-based position and its text separated by a tab. These are the N that edit,
  // delete and run take.
  for (std::size_t i = 0; i < list->size(); ++i) out << i + 1 << '\t' << list->texts()[i] << '\n';
  return 0;
}

int addCommand(const Arguments& args, std::ostream& err) {
  if (args.size() != 2) return usageError(err, "add takes one TEXT");
  // The check runs before changeList, so a failing text never opens the file for update.
  if (!passesCheck(args[1], err)) return 1;
  return changeList(err, [&](scientific::FormulaList& list, settings::IniFile& ini) {
    list.add(ini, args[1]);
    return 0;
  });
}

int editCommand(const Arguments& args, std::ostream& err) {
  if (args.size() != 3) return usageError(err, "edit takes N and TEXT");
  const auto position = positionArgument(args[1]);
  if (!position) return usageError(err, "N must be a position in the list, such as 1");
  // The position is checked against the list read inside the update, and only then the text, so a
  // missing position is reported before a bad text.
  return changeList(err, [&](scientific::FormulaList& list, settings::IniFile& ini) {
    const auto index = indexOf(list, *position, err, args[1]);
    if (!index) return 1;
    if (!passesCheck(args[2], err)) return 1;
    list.replace(ini, *index, args[2]);
    return 0;
  });
}

int deleteCommand(const Arguments& args, std::ostream& err) {
  if (args.size() != 2) return usageError(err, "delete takes N");
  const auto position = positionArgument(args[1]);
  if (!position) return usageError(err, "N must be a position in the list, such as 1");
  // The index is found in the list as read inside the update, so it refers to the list that is
  // written back.
  return changeList(err, [&](scientific::FormulaList& list, settings::IniFile& ini) {
    const auto index = indexOf(list, *position, err, args[1]);
    if (!index) return 1;
    list.remove(ini, *index);
    return 0;
  });
}

int checkCommand(const Arguments& args, std::ostream& err) {
  if (args.size() != 2) return usageError(err, "check takes one TEXT");
  return passesCheck(args[1], err) ? 0 : 1;
}

// "X=2.5": the register of the letter (either case) and its value.
std::optional<std::pair<scientific::Register, double>> registerAssignment(std::string_view text) {
  // Needs a letter, '=' and at least one more character. A lower-case letter is upper-cased and
  // compared with each register's registerLetter. from_chars must consume the whole value, so
  // "x=2.5" sets the register lettered X to 2.5, while "X=2.5a" is refused. A letter no register
  // has gives nullopt.
  if (text.size() < 3 || text[1] != '=') return std::nullopt;
  const char letter = static_cast<char>(text[0] >= 'a' && text[0] <= 'z' ? text[0] - 'a' + 'A' : text[0]);
  for (int r = 0; r < scientific::kRegisterCount; ++r) {
    const auto reg = static_cast<scientific::Register>(r);
    if (scientific::registerLetter(reg) != letter) continue;
    const std::string_view number = text.substr(2);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return std::pair{reg, value};
  }
  return std::nullopt;
}

// The first word that is not an option is the formula, as a position or a text. Every later
// non-option word must be a register assignment. --angle may appear anywhere and may repeat, and
// the last one wins.
int runCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  scientific::Registers registers;
  parser::AngleMode angle = parser::AngleMode::Degrees;
  std::optional<std::string> formulaArgument;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view argument = args[i];
    std::optional<std::string_view> angleName;
    if (argument == "--angle") {
      if (i + 1 >= args.size()) return usageError(err, "--angle needs deg, rad or grad");
      angleName = args[++i];
    } else if (argument.starts_with("--angle=")) {
      angleName = argument.substr(std::string_view("--angle=").size());
    } else if (argument.size() > 2 && argument.starts_with("--")) {
      return usageError(err, "unknown option '" + std::string(argument) + "'");
    } else if (!formulaArgument) {
      formulaArgument = args[i];
    } else if (const auto assignment = registerAssignment(argument)) {
      registers[assignment->first] = assignment->second;
    } else {
      return usageError(err, "'" + std::string(argument) + "' is not a register value such as X=2.5");
    }
    if (angleName) {
      const auto mode = angleModeNamed(*angleName);
      if (!mode) return usageError(err, "bad angle unit '" + std::string(*angleName) + "'");
      angle = *mode;
    }
  }
  // An empty formula word is refused like a missing one.
  if (!formulaArgument || formulaArgument->empty()) return usageError(err, "run takes N or TEXT");

  std::string formula = *formulaArgument;
  // A word of digits only is always a stored position, so "12" runs formula 12 and never the
  // number 12 as a text.
  if (const auto position = positionArgument(formula)) {
    const auto list = readList(err);
    if (!list) return 1;
    const auto index = indexOf(*list, *position, err, formula);
    if (!index) return 1;
    formula = list->texts()[*index];
  }
  parser::CExprParser parser;
  parser.angleMode = angle;
  const auto result = scientific::runFormula(parser, registers, formula);
  // When runFormula gives no result, nothing is printed and the status is 0.
  if (!result) return 0;
  if (!result->success) {
    err << result->resultText << '\n';
    return 1;
  }
  out << result->annotated << '\n';
  return 0;
}

}  // namespace

int runFormulaCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return usageError(err, "no subcommand given");
  const std::string_view command = args[0];
  // --help as the subcommand, or as the only word after it, prints the usage to out with status 0.
  if (command == "--help" || (args.size() == 2 && args[1] == "--help")) {
    out << kUsage;
    return 0;
  }
  if (command == "list") return listCommand(args, out, err);
  if (command == "add") return addCommand(args, err);
  if (command == "edit") return editCommand(args, err);
  if (command == "delete") return deleteCommand(args, err);
  if (command == "check") return checkCommand(args, err);
  if (command == "run") return runCommand(args, out, err);
  return usageError(err, "unknown subcommand '" + std::string(command) + "'");
}

}  // namespace zentivo::cli
