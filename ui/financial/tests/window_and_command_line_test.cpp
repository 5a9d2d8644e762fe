// Every calculator of the command line's catalogue, run once through the generic dialog
// and once through `zentivo calc` with the same (initial) inputs: the refusal, or the
// result fields and the saved report, are the same.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <sstream>

#include "catalogue/calculator_catalogue.h"
#include "apps/cli/commands.h"
#include "tools/numbers/number_tool_calculators.h"
#include "ui/financial/calculator_dialog.h"
#include "ui/financial/tests/test_support.h"

namespace zentivo::ui::financial {
namespace {

struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

CommandRun calc(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = cli::runCalcCommand(args, out, err);
  return {status, out.str(), err.str()};
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(WindowAndCommandLine, EveryCalculatorGivesTheSameResultsAndReport) {
  testing::testApplication();
  QTemporaryDir folder;
  int compared = 0;
  for (const calculators::CalculatorDescription& calculator : catalogue::allCalculators()) {
    // Lists written as they are made have a window of their own, with its own tests.
    if (tools::writesListAsMade(calculator.id)) continue;
    SCOPED_TRACE(calculator.id);
    calculators::ResultHistory history;
    testing::ScriptedPrompts prompts;
    CCalculatorDialog dialog(calculator, history, prompts);
    const bool calculated = dialog.calculate();

    const std::string cliFile = folder.filePath(QString::fromStdString(calculator.id + "-cli.txt")).toStdString();
    const CommandRun run = calc({calculator.id, "--save", cliFile});
    if (!calculated) {
      ASSERT_FALSE(prompts.messages.empty());
      EXPECT_EQ(run.status, 1) << run.out;
      EXPECT_EQ(firstLine(run.err), firstLine(prompts.messages.back()));
      ++compared;
      continue;
    }
    ASSERT_EQ(run.status, 0) << run.err;

    // The result fields: the command line prints each (after its label).
    for (const calculators::ResultField& result : calculator.results) {
      const auto* field = dialog.findChild<QLineEdit*>(QString::fromStdString("result-" + result.id));
      ASSERT_NE(field, nullptr) << result.id;
      const std::string shown = field->text().toStdString();
      if (!shown.empty()) {
        EXPECT_NE(run.out.find(shown), std::string::npos) << result.id << ": " << shown << "\n" << run.out;
      }
    }

    const std::string dialogFile = folder.filePath(QString::fromStdString(calculator.id + "-window.txt")).toStdString();
    prompts.savePaths.push_back(dialogFile);
    dialog.save();
    EXPECT_EQ(testing::readBytes(dialogFile), testing::readBytes(cliFile));
    ++compared;
  }
  EXPECT_GE(compared, 70);
}

}  // namespace
}  // namespace zentivo::ui::financial
