#pragma once
// Shared pieces of the window tests: one QApplication, prompts answered by the
// test instead of modal dialogs, a private folder for files, and a helper that
// acts on the next modal dialog while the code under test waits in exec().
#include <QApplication>
#include <QPrinter>
#include <QTimer>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ui/financial/user_prompts.h"

namespace zentivo::ui::financial::testing {

inline QApplication& testApplication() {
  // Tests never need a display, whatever the environment says.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "ui_financial_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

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

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

inline bool hasProgram(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The output of a shell command (for pdftotext and ssconvert).
inline std::string commandOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t read = 0;
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
    pclose(pipe);
  }
  return output;
}

// Calls `act` with the first modal dialog that opens.
inline void whenModalOpens(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer(&testApplication());
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, act = std::move(act)] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      act(modal);
    }
  });
  timer->start();
}

}  // namespace zentivo::ui::financial::testing
