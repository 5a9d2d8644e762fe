// tolvarin keys [--settings FILE] [--clock "YYYY-MM-DD HH:MM:SS"] [--training on|off]
//               [--sales-folder DIR] TOKEN...
// Loads the settings file as the register does at start, presses the keys, saves as at
// exit; every finished receipt is written to the settings file and the journal as the
// window writes it. stdout: the tape. stderr, in order: "signal" (or "signal: <why>" when the
// register says why it refused the key), "message: <text>"; at the end
// "display: <text>" and "subtotal: <text>".
#include <chrono>
#include <functional>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "register/cli/command_options.h"
#include "register/cli/commands.h"
#include "register/cli/key_tokens.h"
#include "register/journal.h"
#include "register/password_gate.h"
#include "register/receipt_recorder.h"
#include "register/register_choices.h"
#include "register/register_ini.h"
#include "register/register_engine.h"
#include "register/register_file_lock.h"
#include "register/settings_file.h"

namespace tolvarin::cli {
namespace {

// Keeps the tape (which "Clear" empties) and reports the signals and messages as they come.
class CommandSink : public RegisterSink {
 public:
  explicit CommandSink(std::ostream& err) : err_(err) {}

  void printLine(std::string_view line) override { tape_.emplace_back(line); }
  // Clearing drops everything printed so far, so only lines after the last clear reach stdout.
  void clearTape() override { tape_.clear(); }
  // Display and subtotal are ignored as they change; runKeysCommand reads them from the engine
  // once at the end.
  void setDisplay(std::string_view) override {}
  void setSubtotal(std::string_view) override {}
  // The reason is held until the next errorSignal, which prints it after "signal: " and clears it,
  // so each reason is printed once.
  void showRefusalReason(std::string_view reason) override { reason_ = reason; }
  void errorSignal() override {
    err_ << "signal" << (reason_.empty() ? "" : ": " + reason_) << '\n';
    reason_.clear();
  }
  void showMessage(std::string_view text) override { err_ << "message: " << text << '\n'; }
  // Forwarded to the handler set by onReceipt; with no handler set, a finished receipt is not
  // recorded.
  void receiptFinished(const FinishedReceipt& receipt) override {
    if (onReceipt_) onReceipt_(receipt);
  }
  void onReceipt(std::function<void(const FinishedReceipt&)> handler) { onReceipt_ = std::move(handler); }

  const std::vector<std::string>& tape() const { return tape_; }

 private:
  std::ostream& err_;
  std::vector<std::string> tape_;
  std::string reason_;
  std::function<void(const FinishedReceipt&)> onReceipt_;
};

// A real calendar time: "2026-02-30 00:00:00" or "24:00:00" is refused.
std::optional<std::tm> parseClock(const std::string& text) {
  std::tm time{};
  std::istringstream in(text);
  in >> std::get_time(&time, "%Y-%m-%d %H:%M:%S");
  // Text left after the seconds fails the parse; the calendar check below rejects dates such as 30
  // February.
  if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{time.tm_year + 1900},
                                         std::chrono::month{static_cast<unsigned>(time.tm_mon + 1)},
                                         std::chrono::day{static_cast<unsigned>(time.tm_mday)}};
  if (!date.ok() || time.tm_hour > 23 || time.tm_min > 59 || time.tm_sec > 59) return std::nullopt;
  // tm_wday is derived from the date rather than taken from parsing; c_encoding counts Sunday as
  // 0, as struct tm does.
  time.tm_wday = static_cast<int>(std::chrono::weekday{std::chrono::sys_days{date}}.c_encoding());
  return time;
}

// The choices of tolvarin.ini, unless the command line says.
std::optional<RegisterChoices> runChoices(const CommandLine& commandLine, std::ostream& err) {
  RegisterChoices choices;
  // A missing or unreadable ini leaves the default choices; the command-line options then override
  // single fields.
  if (const auto ini = readRegisterIni(registerIniPath())) choices = registerChoicesFrom(*ini);
  if (const auto found = commandLine.options.find("training"); found != commandLine.options.end()) {
    if (found->second != "on" && found->second != "off") {
      err << "tolvarin keys: --training wants on or off, not \"" << found->second << "\"\n";
      return std::nullopt;
    }
    choices.training = found->second == "on";
  }
  if (const auto found = commandLine.options.find("sales-folder"); found != commandLine.options.end()) {
    if (found->second.empty()) {
      err << "tolvarin keys: --sales-folder wants a folder\n";
      return std::nullopt;
    }
    choices.salesFolder = found->second;
  }
  return choices;
}

std::tm localNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  // std::localtime returns a pointer to shared storage, so the result is copied out at once.
  return *std::localtime(&now);
}

void logOn(RegisterEngine& engine, const ClerkLogonStep& step, std::ostream& err) {
  // The clerk passwords of the loaded settings are checked; a refusal only prints its message, and
  // the remaining key steps still run.
  ClerkLogon logon(engine.settings().clerkPasswords);
  logon.selectClerk(step.clerk);
  const PasswordCheck check = logon.check(step.password);
  if (check.accepted) {
    engine.logOnClerk(logon.selectedClerk());
  } else {
    err << "message: " << check.message << '\n';
  }
}

}  // namespace

// Every option and token is validated before the settings file is checked or locked, so a usage
// error (kUsageError) leaves the file untouched. After the lock, a failed load or save gives
// kRefused, but the keys are still pressed and the tape printed.
int runKeysCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  const ParsedCommandLine parsed = parseCommandLine(args, {"settings", "clock", "training", "sales-folder"});
  if (!parsed.commandLine) {
    err << "tolvarin keys: " << parsed.error << '\n';
    return kUsageError;
  }
  const CommandLine& commandLine = *parsed.commandLine;
  std::tm clock = localNow();
  if (const auto found = commandLine.options.find("clock"); found != commandLine.options.end()) {
    const auto fixed = parseClock(found->second);
    if (!fixed) {
      err << "tolvarin keys: --clock wants \"YYYY-MM-DD HH:MM:SS\", not \"" << found->second << "\"\n";
      return kUsageError;
    }
    clock = *fixed;
  }
  const auto choices = runChoices(commandLine, err);
  if (!choices) return kUsageError;
  // Every token is checked before the file is touched.
  std::vector<KeyStep> steps;
  for (const std::string& token : commandLine.words) {
    const auto tokenSteps = parseKeyToken(token);
    if (!tokenSteps) {
      err << "tolvarin keys: unknown key token \"" << token << "\"\n";
      return kUsageError;
    }
    steps.insert(steps.end(), tokenSteps->begin(), tokenSteps->end());
  }

  const std::filesystem::path path = settingsPath(commandLine);
  if (const auto unusable = unusableSettingsFile(commandLine)) {
    err << "tolvarin keys: " << *unusable << '\n';
    return kRefused;
  }
  std::string lockError;
  // The lock lives until the function returns, so saveAtExit still runs under it.
  const auto lock = lockRegisterFile(path, kRegisterLockWait, &lockError);
  if (!lock) {
    err << "tolvarin keys: " << lockError << '\n';
    return kRefused;
  }
  int status = kSuccess;
  CommandSink sink(err);
  // A load error is reported but not fatal: the engine runs on what loadAtStart returned, and the
  // exit status becomes kRefused.
  const LoadedRegisterFile loaded = loadAtStart(path);
  if (loaded.error) {
    sink.showMessage(*loaded.error);
    status = kRefused;
  }
  if (loaded.warning) sink.showMessage(*loaded.warning);
  // Totals that could not be read are not written back over the file's own.
  ReceiptRecorder recorder({path, journalPathBeside(path), choices->salesFolder}, loaded);
  for (const std::string& notice : recorder.takeStartNotices()) sink.showMessage(notice);
  RegisterEngine engine(sink);
  // The engine starts from the recorder's totals, not from loaded.contents.totals.
  engine.load(loaded.contents.settings, recorder.startTotals());
  engine.setTraining(choices->training);
  // The handler captures engine and recorder by reference; both outlive every press, so each
  // finished receipt is recorded with the engine's kept totals at that moment.
  sink.onReceipt([&](const FinishedReceipt& receipt) {
    for (const std::string& message : recorder.record(receipt, engine.keptTotals(), loaded.contents.showShortcuts)) {
      sink.showMessage(message);
    }
  });
  // The clock is set once, before start; nothing here changes it between keys.
  engine.setClock(clock);
  engine.start();
  for (const KeyStep& step : steps) {
    if (const auto* key = std::get_if<RegisterKey>(&step)) {
      engine.press(*key);
    } else {
      logOn(engine, std::get<ClerkLogonStep>(step), err);
    }
  }
  // Saving is tried even after a load error; a failed save sets kRefused, but the tape and display
  // are still printed.
  const auto save = recorder.saveAtExit(engine.keptTotals(), loaded.contents.showShortcuts);
  if (save.message) sink.showMessage(*save.message);
  if (save.failed) status = kRefused;
  // The tape is printed only at the end, so a Clear among the keys removes earlier lines; signals
  // and messages went to stderr as they came.
  for (const std::string& line : sink.tape()) out << line << '\n';
  err << "display: " << engine.displayText() << '\n';
  err << "subtotal: " << engine.subtotalText() << '\n';
  return status;
}

}  // namespace tolvarin::cli
