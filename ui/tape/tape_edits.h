#pragma once
// Correcting the tape in the window: double-click (or F2 on) a line of a figure the user
// entered, type the new figure, Enter; the engine replays its run and the tape is
// redrawn from that line down. Also deleting an entry, inserting one before a line,
// changing its mark, undo and redo (Ctrl+Z, Ctrl+Shift+Z), and the tooltip with the
// figure a corrected line had.
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <QTextCursor>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/engine.h"

class QLineEdit;
class QMenu;
class QKeyEvent;

namespace zentivo::ui {

class CTapeWindow;

// The object name of the line editor, whose keys the window's key map leaves alone.
inline constexpr const char* kTapeLineEditorName = "tapeLineEditor";

class TapeEdits : public QObject {
  Q_OBJECT
 public:
  // `refresh` shows the engine's new state; `message` says why an edit cannot be made.
  TapeEdits(CTapeWindow& tape, core::CalculatorEngine& engine, std::function<void()> refresh,
            std::function<void(const QString&)> message);

  // Opens the editor over a line of the field; false when the line shows no figure of
  // the run (with a message when it shows a figure that cannot be recalculated).
  bool beginChange(int fieldLine);
  bool beginInsert(int fieldLine);
  bool deleteEntry(int fieldLine);
  // Ctrl+Z and Ctrl+Shift+Z; false when there was nothing to take back or make again.
  bool undo();
  bool redo();
  // The editor while it is open, else none.
  QLineEdit* editor() const { return editorOpen_ ? editor_ : nullptr; }
  // The tooltip text of a field line: the figure it had before it was corrected.
  QString correctionNote(int fieldLine) const;
  // Field line (from 0) to note, for the CSV export.
  std::map<std::size_t, std::string> correctionNotes() const;
  // Adds the edit entries to the tape field's right-click menu for the line at `fieldLine`.
  void addToMenu(QMenu& menu, int fieldLine);
  // An opened tape whose keys were kept beside it (its text shown from field line
  // `fileFirstLine` on): its run is replayed in an engine of its own, and its lines are
  // corrected like the live run's without touching the calculator's registers. False when
  // the tape has no keys, or they no longer give its text.
  bool addOpenedRun(const std::filesystem::path& tapePath, const std::string& fileText, int fileFirstLine);
  // The live run, when the field shows it whole (what Save Tape keeps beside the text).
  std::optional<core::SavedRun> runToKeep() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Purpose { Change, Insert };
  struct OpenedRun {
    std::unique_ptr<core::EngineHost> host;
    std::unique_ptr<core::CalculatorEngine> engine;
    QTextCursor anchor;  // at its first line; moves with text typed above it
  };
  // A run's figure on a field line: the run (none for the live one) and its number.
  struct Found {
    OpenedRun* opened = nullptr;
    std::size_t number = 0;
  };
  std::optional<Found> find(int fieldLine, bool sayWhyNot) const;
  // The opened run's line shown on a field line, when its lines are all still there.
  std::optional<std::size_t> openedLine(const OpenedRun& run, int fieldLine) const;
  bool redrawOpened(OpenedRun& run, const std::string& oldText);
  core::CalculatorEngine& engineOf(OpenedRun* run) const { return run == nullptr ? engine_ : *run->engine; }
  void openEditor(int fieldLine, const Found& found, Purpose purpose);
  void finishEditor(bool accepted);
  // Makes the engine's edits and shows them; the message when one is refused.
  bool apply(const std::vector<core::RunEdit>& edits);
  // Shows what the engine replayed; takes it back again when the field cannot show it.
  bool show(OpenedRun* run, const std::string& oldText, const std::optional<std::string>& refused, bool undoing);
  int currentFieldLine() const;

  CTapeWindow& tape_;
  core::CalculatorEngine& engine_;
  std::function<void()> refresh_;
  std::function<void(const QString&)> message_;
  QLineEdit* editor_ = nullptr;  // made at the first edit, then shown and hidden
  bool editorOpen_ = false;
  Found edited_;
  Purpose purpose_ = Purpose::Change;
  std::vector<std::unique_ptr<OpenedRun>> opened_;
  // The run of each edit that can be undone or redone, last on top (none: the live run).
  std::vector<OpenedRun*> undoRuns_;
  std::vector<OpenedRun*> redoRuns_;
};

// What the editor's text asks for: a figure, a mark and a figure ("- 12.50"), or nothing
// (delete the entry). Exposed for tests.
struct EditorRequest {
  std::optional<core::PendingOp> mark;
  std::string value;  // empty: no figure given
};
std::optional<EditorRequest> parseEditorText(const QString& text);

}  // namespace zentivo::ui
