#pragma once
// The tape as files: Save Tape, Open Tape and Export as CSV with their file dialogs, the
// two file entries on the tape's right-click menu, and the tape kept between runs.
#include <QString>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/engine.h"

class QAction;
class QDialog;
class QMenu;
class QWidget;

namespace zentivo::ui {

class CTapeWindow;

class TapeFiles {
 public:
  // Runs a modal dialog for the owner, which keeps its keyboard map away meanwhile.
  using RunModal = std::function<int(QDialog&)>;

  // Dialogs and messages open over `owner`.
  TapeFiles(CTapeWindow& tape, QWidget& owner, RunModal runModal);

  // With a file dialog; nothing when it is cancelled.
  void save();
  void open();
  void exportCsv();
  // The file given; false, after a message saying why, when it failed.
  bool saveTo(const QString& path);
  bool openFrom(const QString& path);
  bool exportCsvTo(const QString& path);

  // Puts the program menu's Save and Open entries under the tape field's own menu, and
  // `moreEntries` (given the field line clicked) below them.
  using MenuEntries = std::function<void(QMenu&, int fieldLine)>;
  void addToTapeMenu(QAction* saveEntry, QAction* openEntry, MenuEntries moreEntries = {});
  // Where the tape's keys come from and go: the run Save Tape and the kept tape write
  // beside the text, and what takes an opened tape's keys (the field line its text starts
  // on), false when they do not give its text.
  void setRunKeys(std::function<std::optional<core::SavedRun>()> runToKeep,
                  std::function<bool(const std::filesystem::path&, const std::string&, int)> openRun) {
    runToKeep_ = std::move(runToKeep);
    openRun_ = std::move(openRun);
  }
  // The notes of corrected lines (field line from 0 to text) for the CSV export.
  void setCorrectionNotes(std::function<std::map<std::size_t, std::string>()> notes) { correctionNotes_ = std::move(notes); }

  // "Keep the tape between runs": the kept tape shown at start, and saved at Exit.
  void showKept();
  void keepAtExit();

 private:
  QString askSavePath(const QString& title, const char* filter, const QString& suffix);

  CTapeWindow& tape_;
  QWidget& owner_;
  RunModal runModal_;
  std::function<std::map<std::size_t, std::string>()> correctionNotes_;
  std::function<std::optional<core::SavedRun>()> runToKeep_;
  std::function<bool(const std::filesystem::path&, const std::string&, int)> openRun_;
};

}  // namespace zentivo::ui
