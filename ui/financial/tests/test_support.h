#pragma once
// Shared pieces of the calculator-window tests: prompts answered by the
// test instead of modal dialogs and a private folder for files; the application
// and the modal-dialog helper come from the main window tests.
#include <QApplication>
#include <QPrinter>
#include <QTimer>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ui/financial/user_prompts.h"
#include "ui/tests/test_application.h"

#include "testing/shell_command.h"
#include "testing/test_home.h"

namespace zentivo::ui::financial::testing {

// The one application and the modal-dialog helper of the window tests.
using zentivo::ui::testing::testApplication;
using zentivo::ui::testing::whenModalOpens;

class ScriptedPrompts final : public UserPrompts {
 public:
  void showMessage(QWidget*, const QString& text) override { messages.push_back(text.toStdString()); }
  bool confirmReplace(QWidget*, const QString& question, ReplaceButtons buttons) override {
    questions.push_back(question.toStdString());
    questionButtons.push_back(buttons);
    return replaceAnswer;
  }
  std::optional<QString> chooseSavePath(QWidget*, const QString& filter, const QString& suffix) override {
    filters.push_back(filter.toStdString());
    defaultSuffixes.push_back(suffix.toStdString());
    if (savePaths.empty()) return std::nullopt;
    QString path = QString::fromStdString(savePaths.front());
    savePaths.pop_front();
    return path;
  }
  bool setUpPrinter(QWidget*, QPrinter& printer) override {
    if (!printToPdf) return printerChosen;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(*printToPdf));
    return true;
  }

  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::vector<ReplaceButtons> questionButtons;
  std::vector<std::string> filters;
  std::vector<std::string> defaultSuffixes;
  std::deque<std::string> savePaths;
  bool replaceAnswer = true;
  bool printerChosen = true;                // the print dialog's OK, with no file chosen
  std::optional<std::string> printToPdf;    // "Print to File (PDF)" in the print dialog
};

// A fresh folder under the test program's own ZENTIVO_HOME.
inline std::filesystem::path scratchFolder(const std::string& name) {
  const char* home = std::getenv("ZENTIVO_HOME");
  const auto folder = std::filesystem::path(home != nullptr ? home : std::filesystem::temp_directory_path().string()) /
                      "ui-financial" / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

using test_support::readBytes;

using test_shell::commandOutput;
using test_shell::hasProgram;

}  // namespace zentivo::ui::financial::testing
