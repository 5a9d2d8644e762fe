/*
 * Runs `zentivo calc`. It lists the catalogue, describes one calculator's fields and choice
 * groups, or performs one calculation from field=value words and --group=option words.
 * runCalcCommand picks the calculator and parseRequest turns the rest of the words into a Request.
 * runCalculation then reads any @FILE lists, lays the field texts over the dated defaults and
 * applies the named choices. Lists the tools module writes as made are streamed by
 * writeListAsMade; everything else runs once, prints its result lines and report, and is saved
 * when --save is given. Usage errors return kUsageError; a refused calculation or a failed write
 * or save returns 1.
 */
#include "apps/cli/calc_command.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "catalogue/calculator_catalogue.h"
#include "apps/cli/program_options.h"
#include "calculators/calculator_inputs.h"
#include "calculators/calculator_run.h"
#include "calculators/messages.h"
#include "calculators/report_files.h"
#include "calculators/list_file.h"
#include "calculators/report_text.h"
#include "settings/atomic_file.h"
#include "tools/numbers/number_tool_calculators.h"

namespace zentivo::cli {
namespace {

// Adds the command's prefix and returns kUsageError (2), so every caller can return this result
// directly.
int usageError(std::ostream& err, const std::string& message) {
  err << "zentivo calc: " << message << "\n";
  return kUsageError;
}

// Today's date from the system clock, floored to whole days, so it is the UTC calendar date. It
// feeds the initial texts of date fields. Month and day go through unsigned because chrono's month
// and day types convert only to unsigned.
calculators::CalendarDate today() {
  const auto now = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  const std::chrono::year_month_day date{now};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

// The group's option labels on one line, separated by '|'. For example, options "Monthly" and
// "Yearly" give "Monthly|Yearly". This text is used by the --list description and by the
// unknown-option message.
std::string joinedOptions(const calculators::ChoiceGroup& group) {
  std::string text;
  for (const auto& option : group.options) {
    if (!text.empty()) text += '|';
    text += calculators::oneLineLabel(option.listText);
  }
  return text;
}

int listCalculators(std::ostream& out) {
  // One record per line: a text that breaks over lines in its dialog is joined.
  for (const auto& calculator : catalogue::allCalculators()) {
    out << calculator.id << '\t' << calculators::oneLineLabel(calculator.caption) << '\n';
  }
  return 0;
}

// Writes one tab-separated line per field, marked list or field, then one choice line per group.
// Both follow the calculator's own order.
int describeCalculator(const calculators::CalculatorDescription& calculator, std::ostream& out) {
  for (const auto& field : calculator.fields) {
    out << (field.kind == calculators::FieldKind::List ? "list\t" : "field\t") << field.id << '\t' << calculators::oneLineLabel(field.label) << '\n';
  }
  for (const auto& group : calculator.choiceGroups) {
    out << "choice\t" << group.id << '\t' << joinedOptions(group) << '\n';
  }
  return 0;
}

// What the command line asks of one calculation.
struct Request {
  // Both lists keep command-line order. A field or group given twice ends with its last value,
  // because later entries overwrite earlier ones when they are applied.
  std::vector<std::pair<std::string, std::string>> fields;   // id, text
  std::vector<std::pair<std::string, std::string>> choices;  // group, option
  // Set by --save; parseRequest refuses an empty name.
  std::optional<std::string> savePath;
};

// Parses everything after the calculator id; an error text when it cannot.
std::variant<Request, std::string> parseRequest(const Arguments& args) {
  Request request;
  // Index 0 is the calculator id, so parsing starts at 1.
  for (std::size_t k = 1; k < args.size(); ++k) {
    const std::string& arg = args[k];
    // A word starting with "--" is an option. "--name=value" splits at the first '=', and "--name
    // value" takes the next word. Any name other than save is kept as a choice group, which
    // applyChoices checks later.
    if (arg.rfind("--", 0) == 0) {
      std::string name = arg.substr(2);
      std::string value;
      if (const auto equals = name.find('='); equals != std::string::npos) {
        value = name.substr(equals + 1);
        name.resize(equals);
      } else if (k + 1 < args.size()) {
        // The next word is taken whatever it looks like, so "--save --x" names the file "--x".
        value = args[++k];
      } else {
        return "option --" + name + " needs a value";
      }
      if (name == "save") {
        if (value.empty()) return "--save needs a file name";
        request.savePath = value;
      }
      else request.choices.emplace_back(name, value);
      continue;
    }
    // A field word needs a non-empty id before its first '='. The text after it may be empty or
    // hold more '=' characters: "a=b=c" gives id "a" and text "b=c".
    const auto equals = arg.find('=');
    if (equals == std::string::npos || equals == 0) return "expected field=value, got \"" + arg + "\"";
    request.fields.emplace_back(arg.substr(0, equals), arg.substr(equals + 1));
  }
  return request;
}

// A list given as "@FILE" (or "@-", standard input): one value per line.
calculators::ListFileRead listFromFile(const std::string& text, std::istream& in) {
  // A text without a leading '@' passes through unchanged with an empty problem. "@-" reads the
  // given stream, and anything else after '@' is a path.
  if (text.empty() || text[0] != '@') return {text, ""};
  const std::string path = text.substr(1);
  return path == "-" ? calculators::readListStream(in) : calculators::readListFile(path);
}

// The prime and random lists go out as they are made, to the output and to a
// text file at once, so that no list is ever held whole.
int writeListAsMade(const calculators::CalculatorDescription& calculator, const calculators::CalculationInputs& inputs,
                    const std::optional<std::string>& savePath, std::ostream& out, std::ostream& err) {
  // Written by the list run inside writeTo and read afterwards to report a refusal.
  std::optional<calculators::Refusal> refusal;
  // Runs the list writer once, sending each piece to out and, when a save callback is given, to it
  // as well. It returns false when the calculator refused the inputs.
  const auto writeTo = [&](const std::function<bool(std::string_view)>& save) {
    std::string saved;
    refusal = tools::writeListAsMade(calculator.id, inputs, calculators::kPrintLineEnd, [&](std::string_view piece) {
      out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
      // With no file to write, the piece's result is just the state of the output stream.
      if (!save) return static_cast<bool>(out);
      // The file has the saved report's line ends.
      saved.clear();
      // Each '\n' becomes kSaveLineEnd and every other character is copied, so the file differs
      // from the screen only in its line ends.
      for (const char c : piece) {
        if (c == '\n') saved += calculators::kSaveLineEnd;
        else saved += c;
      }
      // A piece counts as written only when both the file and the output stream took it.
      return save(saved) && static_cast<bool>(out);
    });
    return !refusal;
  };
  std::string error;
  bool written = true;
  if (!savePath) {
    writeTo(nullptr);
  } else {
    // The --save name is turned into the text report's path before that path is checked.
    const std::string path = calculators::reportSavePath(*savePath, calculators::ReportFormat::Text);
    // An unusable path still prints the list to out, then reports the path's problem as a failed
    // write.
    if (const auto unusable = calculators::unusableReportPath(path)) {
      writeTo(nullptr);
      written = false;
      error = *unusable;
    } else {
      // The atomic writer calls writeTo with its own save callback. written tells whether the file
      // was completed, and error gives the reason when it was not.
      written = settings::writeFileAtomicallyFrom(path, writeTo, &error);
    }
  }
  // Flushed before anything goes to err, so the list is out first.
  out.flush();
  // A refusal is reported ahead of any write failure. A field index is named only when it falls
  // inside the calculator's fields.
  if (refusal) {
    err << refusal->message << "\n";
    if (refusal->field && *refusal->field < calculator.fields.size()) {
      const auto& field = calculator.fields[*refusal->field];
      err << "(field " << field.id << ": " << field.label << ")\n";
    }
    return 1;
  }
  if (!written) {
    err << "zentivo calc: " << calculators::messages::kCouldNotCreateFile << " (" << error << ")\n";
    return 1;
  }
  return 0;
}

// Every list file is read before any other field is looked at, so one that cannot be
// read is always the usage error, never an answer from the other fields.
std::optional<std::string> readListFiles(const calculators::CalculatorDescription& calculator, Request& request,
                                         std::istream& in) {
  // Texts are replaced in place, so later steps see the list's values rather than the @FILE word.
  // Unknown ids and non-list fields are skipped here and judged in runCalculation.
  for (auto& [id, text] : request.fields) {
    const auto field = calculators::findField(calculator, id);
    if (!field || calculator.fields[*field].kind != calculators::FieldKind::List) continue;
    auto listed = listFromFile(text, in);
    if (!listed.read()) {
      // text.substr(1) drops the '@' from the shown name.
      return "cannot read the list file \"" + text.substr(1) + "\" of field \"" + id + "\": " + listed.problem;
    }
    text = std::move(listed.text);
  }
  return std::nullopt;
}

// The choices named on the command line hold whatever their order: the calculator's
// rules adjust only the groups left unnamed, and a named pair that does not go
// together is refused rather than changed.
std::optional<std::string> applyChoices(const calculators::CalculatorDescription& calculator, const Request& request,
                                        std::vector<int>& choices) {
  // One slot per group. An unnamed group stays empty, and a group named twice keeps its last
  // option.
  std::vector<std::optional<int>> named(calculator.choiceGroups.size());
  for (const auto& [groupId, name] : request.choices) {
    const auto group = calculators::findChoiceGroup(calculator, groupId);
    if (!group) return "unknown option --" + groupId + " for " + calculator.id;
    const auto& choiceGroup = calculator.choiceGroups[*group];
    const auto option = calculators::findOption(choiceGroup, name);
    if (!option) return "unknown " + groupId + " \"" + name + "\"; choose one of " + joinedOptions(choiceGroup);
    named[*group] = static_cast<int>(*option);
  }
  // selectChoice may rewrite other groups, so the second loop writes every named option back over
  // whatever those calls changed.
  for (std::size_t g = 0; g < named.size(); ++g) {
    if (named[g]) calculators::selectChoice(calculator, choices, g, *named[g]);
  }
  for (std::size_t g = 0; g < named.size(); ++g) {
    if (named[g]) choices[g] = *named[g];
  }
  // Every group, named or not, must be enabled under the final choices. The first group that is
  // not enabled gives the error.
  for (std::size_t g = 0; g < calculator.choiceGroups.size(); ++g) {
    const auto option = static_cast<std::size_t>(choices[g]);
    if (!calculators::isOptionEnabled(calculator, choices, g, option)) {
      return calculator.choiceGroups[g].id + " \"" + calculator.choiceGroups[g].options[option].listText +
             "\" is not available with the other choices";
    }
  }
  return std::nullopt;
}

int runCalculation(const calculators::CalculatorDescription& calculator, Request request, std::istream& in,
                   std::ostream& out, std::ostream& err, const calculators::PdfWriter& pdfWriter) {
  if (const auto unreadable = readListFiles(calculator, request, in)) return usageError(err, *unreadable);
  // The defaults come first and the command-line texts go over them. Date fields must parse here;
  // other texts are left for the calculator to judge.
  auto texts = calculators::initialFieldTexts(calculator, today());
  auto choices = calculators::initialChoices(calculator);
  for (const auto& [id, text] : request.fields) {
    const auto field = calculators::findField(calculator, id);
    if (!field) return usageError(err, "unknown field \"" + id + "\" of " + calculator.id + " (see zentivo calc --list " + calculator.id + ")");
    if (calculator.fields[*field].kind == calculators::FieldKind::Date && !calculators::parseDate(text)) {
      return usageError(err, "field \"" + id + "\" needs a date as YYYY-MM-DD or YYYY/MM/DD, got \"" + text + "\"");
    }
    texts[*field] = text;
  }
  // Makes exactly one entry per group, with any new entries at option 0, so applyChoices can index
  // every group.
  choices.resize(calculator.choiceGroups.size(), 0);
  if (const auto wrongChoice = applyChoices(calculator, request, choices)) return usageError(err, *wrongChoice);

  // A PDF save needs a pdfWriter, which the console-only overload passes as null. It is checked
  // before any output, so nothing is printed on this error.
  if (request.savePath && calculators::formatForPath(*request.savePath) == calculators::ReportFormat::Pdf && !pdfWriter) {
    return usageError(err, "saving as PDF needs the window build of zentivo");
  }

  // A list-writing calculator streams only when nothing is saved or the save is text. Any other
  // save format falls through to the ordinary run and report.
  if (tools::writesListAsMade(calculator.id) &&
      (!request.savePath || calculators::formatForPath(*request.savePath) == calculators::ReportFormat::Text)) {
    return writeListAsMade(calculator, calculators::readInputs(calculator, texts, choices), request.savePath, out, err);
  }
  const auto run = calculators::runCalculation(calculator, texts, choices);
  // A refused run prints its message and, when the index is in range, the field it names, then
  // returns 1.
  if (const auto* refused = std::get_if<calculators::RefusedRun>(&run)) {
    const auto& refusal = refused->refusal;
    err << refusal.message << "\n";
    if (refusal.field && *refusal.field < calculator.fields.size()) {
      const auto& field = calculator.fields[*refusal.field];
      err << "(field " << field.id << ": " << field.label << ")\n";
    }
    return 1;
  }
  const auto& calculated = std::get<calculators::CalculatedRun>(run);
  // The same source feeds both the printed report and the saved one.
  const auto source = calculated.source();
  // What the dialog shows after Calculate, then the report.
  const auto results = calculators::resultLines(calculator, calculated.record.calculation);
  for (const auto& line : results) out << line << '\n';
  // A blank line separates the results from the report only when there are results.
  if (!results.empty()) out << '\n';
  calculators::writeSaveReportText(calculator, source, calculators::kPrintLineEnd, [&out](std::string_view piece) {
    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
  });

  if (!request.savePath) return 0;
  // The save comes after the report is printed, so a failed save still leaves the full printed
  // output.
  const calculators::SaveResult saved = calculators::saveCalculatorReport(calculator, source, *request.savePath, pdfWriter);
  if (!saved.saved) {
    // Trailing newlines are trimmed so the detail can follow on the same line. The detail is
    // skipped when it is empty or repeats the message.
    std::string message = saved.message;
    while (!message.empty() && message.back() == '\n') message.pop_back();
    err << "zentivo calc: " << message;
    if (!saved.detail.empty() && saved.detail != saved.message) err << " (" << saved.detail << ")";
    err << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

// Help goes to out with status 0, and no arguments print the usage to err. "--list" alone lists
// every calculator, and "--list ID" describes one. Any other leading "--" word is a usage error,
// so otherwise the first word must be a calculator id.
int runCalcCommand(const Arguments& args, std::istream& in, std::ostream& out, std::ostream& err,
                   const calculators::PdfWriter& pdfWriter) {
  if (asksForHelp(args)) {
    out << calcUsage();
    return 0;
  }
  if (args.empty()) {
    err << calcUsage();
    return kUsageError;
  }
  if (args[0] == "--list") {
    if (args.size() == 1) return listCalculators(out);
    if (args.size() > 2) return usageError(err, "--list takes at most one calculator id");
    const auto calculator = catalogue::findCalculator(args[1]);
    if (!calculator) return usageError(err, "unknown calculator \"" + args[1] + "\" (see zentivo calc --list)");
    return describeCalculator(*calculator, out);
  }
  if (args[0].rfind("--", 0) == 0) {
    err << calcUsage();
    return kUsageError;
  }
  const auto calculator = catalogue::findCalculator(args[0]);
  if (!calculator) return usageError(err, "unknown calculator \"" + args[0] + "\" (see zentivo calc --list)");
  auto request = parseRequest(args);
  if (const auto* error = std::get_if<std::string>(&request)) return usageError(err, *error);
  return runCalculation(*calculator, std::get<Request>(request), in, out, err, pdfWriter);
}

// Repeats the parse of runCalcCommand without looking up the calculator or reading files. It does
// not check that the id exists, and it returns false for --list and for arguments that fail to
// parse.
bool savesAsPdf(const Arguments& args) {
  if (asksForHelp(args) || args.empty() || args[0].rfind("--", 0) == 0) return false;
  const auto request = parseRequest(args);
  const auto* parsed = std::get_if<Request>(&request);
  return parsed != nullptr && parsed->savePath &&
         calculators::formatForPath(*parsed->savePath) == calculators::ReportFormat::Pdf;
}

// Reads "@-" lists from std::cin.
int runCalcCommand(const Arguments& args, std::ostream& out, std::ostream& err, const calculators::PdfWriter& pdfWriter) {
  return runCalcCommand(args, std::cin, out, err, pdfWriter);
}

// Passes no PDF writer, so `--save FILE.pdf` is a usage error through this entry.
int runCalcCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  return runCalcCommand(args, std::cin, out, err, nullptr);
}

}  // namespace zentivo::cli
