/*
 * Maps the lines of the tape field to figures the user entered, either in the live engine or in an
 * opened tape replayed in an engine of its own, and edits them through the engine. Double-click,
 * F2 and Insert reach beginChange or beginInsert through the event filter; find resolves the line,
 * openEditor lays the single QLineEdit over it, and finishEditor parses the text into RunEdits for
 * apply. apply passes each edit to the engine and show redraws the result, either the whole live
 * tape or only an opened run's lines, reversing the engine step when the field no longer matches.
 * undoRuns_ and redoRuns_ record the run of each edit, so undo and redo reach the right engine.
 */
#include "ui/tape/tape_edits.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextDocument>
#include <QToolTip>

#include "core/run_file.h"
#include "ui/tape/tape_window.h"

namespace zentivo::ui {
namespace {

// Shown when a line shows a figure outside the live run, and when a replayed result can no longer
// be drawn in the field.
const QString kNotReplayable = QStringLiteral(
    "This line cannot be recalculated: it comes before a step the calculator cannot replay (a scientific key, "
    "a random number, a dialog that printed to the tape, a change of the options, an opened or kept tape, or a "
    "note typed among the lines below it).");
// Shown when a line inside a run shows a figure that the engine does not list as entered, such as
// a result.
const QString kNotAFigure =
    QStringLiteral("Only a figure you entered can be changed; the results on the tape follow from the figures.");

// Accepts the ASCII operator and its typographic sign (U+2212, U+00D7, U+00F7); anything else has
// no mark.
std::optional<core::PendingOp> markOf(QChar c) {
  switch (c.unicode()) {
    case '+': return core::PendingOp::Add;
    case '-': case 0x2212: return core::PendingOp::Subtract;
    case '*': case 0x00D7: return core::PendingOp::Multiply;
    case '/': case 0x00F7: return core::PendingOp::Divide;
    default: return std::nullopt;
  }
}

// A figure on a line: the line ends in digits, a point or a percent sign.
bool showsFigure(const QString& line) {
  // A trailing U+2039 character is removed first, then the spaces before it, then one percent
  // sign.
  QString text = line.trimmed();
  if (text.endsWith(QChar(0x2039))) text.chop(1);
  text = text.trimmed();
  if (text.endsWith(QLatin1Char('%'))) text.chop(1);
  // A final point counts only after a digit: "12." and "5 %" show figures, while "." and "Total"
  // do not.
  return !text.isEmpty() && (text.back().isDigit() || (text.back() == QLatin1Char('.') && text.size() > 1 && text[text.size() - 2].isDigit()));
}

// An inserted figure has no earlier value; otherwise the note is the old value with its mark in
// front, e.g. "Was + 12.5".
QString noteText(const core::Correction& correction) {
  if (correction.inserted) return QStringLiteral("Inserted");
  QString was = QString::fromStdString(correction.value);
  if (!correction.mark.empty()) was = QString::fromStdString(correction.mark) + QLatin1Char(' ') + was;
  return QStringLiteral("Was ") + was;
}

}  // namespace

// Empty text gives a request with no mark and no value, which a change treats as delete. Example:
// "- 1,234.50" gives Subtract and "1234.50", "-5" gives no mark and "-5", and "×" alone gives
// Multiply with no value. A figure with any character other than a digit, a point or '-' gives
// none.
std::optional<EditorRequest> parseEditorText(const QString& typed) {
  const QString text = typed.trimmed();
  EditorRequest request;
  if (text.isEmpty()) return request;
  QString figure = text;
  // A mark stands apart from the figure: "- 5" changes the mark, "-5" is a negative figure.
  if (text.size() >= 2 && markOf(text[0]) && text[1].isSpace()) {
    request.mark = markOf(text[0]);
    figure = text.mid(1).trimmed();
  } else if (text.size() == 1 && markOf(text[0])) {
    request.mark = markOf(text[0]);
    figure.clear();
  }
  // Commas are dropped and a final point is cut, so "12." asks for the same value as "12".
  figure.remove(QLatin1Char(','));
  if (figure.endsWith(QLatin1Char('.'))) figure.chop(1);
  if (!figure.isEmpty()) {
    for (const QChar c : figure)
      if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char('-')) return std::nullopt;
  }
  request.value = figure.toStdString();
  return request;
}

// Parented to the tape window, so it goes with it; the viewport brings mouse and tooltip events,
// the field itself its keys.
TapeEdits::TapeEdits(CTapeWindow& tape, core::CalculatorEngine& engine, std::function<void()> refresh,
                     std::function<void(const QString&)> message)
    : QObject(&tape), tape_(tape), engine_(engine), refresh_(std::move(refresh)), message_(std::move(message)) {
  tape_.tapeField()->viewport()->installEventFilter(this);
  tape_.tapeField()->installEventFilter(this);
}

namespace {

// The lines of an engine's tape as the field shows them: LF ends, without the empty line
// a final line break leaves.
QStringList shownLines(const core::CalculatorEngine& engine) {
  // The CRs are removed so the lines compare equal to the QTextDocument block texts, which never
  // hold one.
  QStringList lines = QString::fromStdString(engine.tape().text()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
  if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

std::optional<std::size_t> TapeEdits::openedLine(const OpenedRun& run, int fieldLine) const {
  const QStringList lines = shownLines(*run.engine);
  const int first = run.anchor.blockNumber();
  if (fieldLine < first || fieldLine >= first + lines.size()) return std::nullopt;
  const QTextDocument* document = tape_.tapeField()->document();
  for (int i = 0; i < lines.size(); ++i)
    if (document->findBlockByNumber(first + i).text() != lines[i]) return std::nullopt;
  return static_cast<std::size_t>(fieldLine - first);
}

// Opened runs come first, and the first run covering the line decides, even when it has no entered
// figure there. Only then is the live engine asked, through the window's map from field line to
// engine line.
std::optional<TapeEdits::Found> TapeEdits::find(int fieldLine, bool sayWhyNot) const {
  const QTextBlock block = tape_.tapeField()->document()->findBlockByNumber(fieldLine);
  if (!block.isValid()) return std::nullopt;
  for (const auto& run : opened_) {
    const auto line = openedLine(*run, fieldLine);
    if (!line) continue;
    if (const auto number = run->engine->enteredNumberOnLine(*line)) return Found{run.get(), *number};
    if (sayWhyNot && showsFigure(block.text())) message_(kNotAFigure);
    return std::nullopt;
  }
  const auto engineLine = tape_.engineLineOf(fieldLine);
  const auto number = engineLine ? engine_.enteredNumberOnLine(static_cast<std::size_t>(*engineLine)) : std::nullopt;
  if (number) return Found{nullptr, *number};
  if (sayWhyNot && showsFigure(block.text())) {
    const auto first = engine_.runFirstLine();
    // A figure at or after the live run's first line is a result; one before it, or on a line the
    // engine did not write, lies before the replayable run.
    const bool inRun = engineLine && first && static_cast<std::size_t>(*engineLine) >= *first;
    message_(inRun ? kNotAFigure : kNotReplayable);
  }
  return std::nullopt;
}

bool TapeEdits::beginChange(int fieldLine) {
  const auto found = find(fieldLine, true);
  if (!found) return false;
  openEditor(fieldLine, *found, Purpose::Change);
  return true;
}

bool TapeEdits::beginInsert(int fieldLine) {
  const auto found = find(fieldLine, true);
  if (!found) return false;
  openEditor(fieldLine, *found, Purpose::Insert);
  return true;
}

bool TapeEdits::deleteEntry(int fieldLine) {
  const auto found = find(fieldLine, true);
  if (!found) return false;
  // apply takes its run from edited_, so it is set before the delete.
  edited_ = *found;
  return apply({{core::RunEditKind::Delete, found->number, {}, core::PendingOp::Add}});
}

void TapeEdits::openEditor(int fieldLine, const Found& found, Purpose purpose) {
  QTextEdit* field = tape_.tapeField();
  if (editor_ == nullptr) {
    // One editor for the window's life: it is never deleted while its own key is handled.
    editor_ = new QLineEdit(field->viewport());
    editor_->setObjectName(QString::fromLatin1(kTapeLineEditorName));
    editor_->setAlignment(Qt::AlignRight);
    editor_->installEventFilter(this);
  }
  const QTextBlock block = field->document()->findBlockByNumber(fieldLine);
  const QRect lineRect = field->cursorRect(QTextCursor(block));
  editor_->setFont(field->font());
  // The editor is a child of the viewport, so cursorRect's viewport coordinates place it directly;
  // it spans the full width and reaches 2 pixels beyond the line on each side.
  editor_->setGeometry(0, lineRect.top() - 2, field->viewport()->width(), lineRect.height() + 4);
  // The one editor serves both purposes, so the text, placeholder and tooltip of the last use are
  // cleared.
  editor_->clear();
  editor_->setPlaceholderText(QString());
  editor_->setToolTip(QString());
  edited_ = found;
  purpose_ = purpose;
  if (purpose == Purpose::Change) {
    const core::CalculatorEngine& engine = engineOf(found.opened);
    // Entry numbers count from 1, hence the - 1.
    const core::NumberSpan& span = engine.enteredNumbers()[found.number - 1];
    QString value = QString::fromStdString(span.value);
    if (value.endsWith(QLatin1Char('.'))) value.chop(1);
    const auto mark = core::markStep(engine.runSteps(), span, engine.settings().emulation == core::EmulationMode::AddingMachine);
    // When markStep finds the step that set the figure's operator, its symbol's first byte goes
    // before the value, e.g. "- 12.50", so the user can change either.
    if (mark) value = QString::fromUtf8(core::markSymbol(engine.runSteps()[*mark].key).data(), 1) + QLatin1Char(' ') + value;
    editor_->setText(value);
    editor_->setToolTip(QStringLiteral("The figure, or its mark and the figure (\"- 12.50\"); empty deletes the entry"));
  } else {
    editor_->setPlaceholderText(QStringLiteral("figure to insert before this line"));
  }
  editorOpen_ = true;
  editor_->show();
  editor_->selectAll();
  editor_->setFocus(Qt::OtherFocusReason);
}

void TapeEdits::finishEditor(bool accepted) {
  // editorOpen_ is cleared first, so a second call (such as one from the focus leaving while the
  // editor hides) returns at once.
  if (!std::exchange(editorOpen_, false)) return;
  // The text is read before hiding, and focus goes back to the field whether or not the edit is
  // kept.
  const QString text = editor_->text();
  editor_->hide();
  tape_.tapeField()->setFocus(Qt::OtherFocusReason);
  if (!accepted) return;
  const auto request = parseEditorText(text);
  if (!request) {
    message_(QStringLiteral("\"%1\" is not a figure the keypad can type.").arg(text.trimmed()));
    return;
  }
  const std::size_t number = edited_.number;
  if (purpose_ == Purpose::Insert) {
    // An insert with no figure does nothing, even when a mark was typed.
    if (request->value.empty()) return;
    apply({{core::RunEditKind::Insert, number, request->value, core::PendingOp::Add}});
    return;
  }
  // Empty text deletes the entry; a mark with no figure changes only the mark.
  if (!request->mark && request->value.empty()) {
    apply({{core::RunEditKind::Delete, number, {}, core::PendingOp::Add}});
    return;
  }
  const core::CalculatorEngine& engine = engineOf(edited_.opened);
  std::vector<core::RunEdit> edits;
  const core::NumberSpan& span = engine.enteredNumbers()[number - 1];
  const auto markAt = core::markStep(engine.runSteps(), span, engine.settings().emulation == core::EmulationMode::AddingMachine);
  // A Mark edit is made only when the typed mark differs from the key of the current mark step, or
  // when the figure has none.
  if (request->mark && (!markAt || core::operatorKeyOf(*request->mark) != engine.runSteps()[*markAt].key))
    edits.push_back({core::RunEditKind::Mark, number, {}, *request->mark});
  std::string current = span.value;
  // The stored value may end in a point; it is trimmed as the typed one was, so span "12." and
  // typed "12" make no Change.
  if (current.ends_with('.')) current.pop_back();
  if (!request->value.empty() && request->value != current)
    edits.push_back({core::RunEditKind::Change, number, request->value, core::PendingOp::Add});
  // When nothing differs, no edit is made and the undo stack is left alone.
  if (!edits.empty()) apply(edits);
}

// Edits are made one at a time. On a failure, show has already reversed the failing one; the edits
// made before it are undone here, and because undo pushes them onto redoRuns_, that list and the
// engine's redo are cleared afterward.
bool TapeEdits::apply(const std::vector<core::RunEdit>& edits) {
  OpenedRun* const run = edited_.opened;
  core::CalculatorEngine& engine = engineOf(run);
  std::size_t made = 0;
  for (const core::RunEdit& edit : edits) {
    const std::string oldText = engine.tape().text();
    if (!show(run, oldText, engine.editRun(edit), false)) {
      // The part already made goes too: the editor's Enter is one edit.
      for (; made > 0; --made) undo();
      redoRuns_.clear();
      engine.forgetRedo();
      return false;
    }
    ++made;
    // Each edit that is shown goes on the undo stack with its run, and any new edit ends what
    // could be redone.
    undoRuns_.push_back(run);
    redoRuns_.clear();
  }
  return true;
}

// The field must still show the run's old text line for line from the anchor; only then are those
// lines replaced by the engine's new lines.
bool TapeEdits::redrawOpened(OpenedRun& run, const std::string& oldText) {
  QStringList old = QString::fromStdString(oldText).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
  if (old.size() > 1 && old.back().isEmpty()) old.removeLast();
  const int first = run.anchor.blockNumber();
  QTextDocument* document = tape_.tapeField()->document();
  for (int i = 0; i < old.size(); ++i)
    if (document->findBlockByNumber(first + i).text() != old[i]) return false;
  QTextCursor cursor(document->findBlockByNumber(first));
  const QTextBlock last = document->findBlockByNumber(first + static_cast<int>(old.size()) - 1);
  // A block's length counts its line break, so the - 1 stops the selection before the break and
  // the line after the run stays in place.
  cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
  cursor.insertText(shownLines(*run.engine).join(QLatin1Char('\n')));
  // The anchor is made again at the first line, because replacing the text that held it can move
  // it.
  run.anchor = QTextCursor(document->findBlockByNumber(first));
  return true;
}

// A refusal from the engine leaves the field untouched. Otherwise the live tape is rewritten whole
// by the window, and an opened run only over its own lines; the scroll position is restored in
// both cases.
bool TapeEdits::show(OpenedRun* run, const std::string& oldText, const std::optional<std::string>& refused, bool undoing) {
  if (refused) {
    message_(QString::fromStdString(*refused));
    return false;
  }
  core::CalculatorEngine& engine = engineOf(run);
  const int scroll = tape_.tapeField()->verticalScrollBar()->value();
  const bool shown = run == nullptr ? tape_.showRewrittenEngineTape(QString::fromStdString(engine.tape().text()))
                                    : redrawOpened(*run, oldText);
  if (!shown) {
    // The field no longer shows those lines as the run wrote them: take the edit back.
    if (undoing) {
      (void)engine.redoEdit();
    } else {
      (void)engine.undoEdit();
      engine.forgetRedo();
    }
    message_(kNotReplayable);
    return false;
  }
  // Only the live engine feeds the calculator's display, so only it calls refresh_.
  if (run == nullptr) refresh_();
  tape_.tapeField()->verticalScrollBar()->setValue(scroll);
  QToolTip::hideText();  // it may name the figure the line had before
  return true;
}

bool TapeEdits::undo() {
  // Entries of runs that can no longer undo are dropped; a single call takes back one edit at
  // most.
  while (!undoRuns_.empty()) {
    OpenedRun* run = undoRuns_.back();
    core::CalculatorEngine& engine = engineOf(run);
    if (!engine.canUndoEdit()) {
      // The run ended since (a step it cannot replay): its edits are over.
      undoRuns_.pop_back();
      continue;
    }
    const std::string oldText = engine.tape().text();
    if (!show(run, oldText, engine.undoEdit(), true)) return false;
    undoRuns_.pop_back();
    redoRuns_.push_back(run);
    return true;
  }
  return false;
}

bool TapeEdits::redo() {
  while (!redoRuns_.empty()) {
    OpenedRun* run = redoRuns_.back();
    core::CalculatorEngine& engine = engineOf(run);
    if (!engine.canRedoEdit()) {
      redoRuns_.pop_back();
      continue;
    }
    const std::string oldText = engine.tape().text();
    if (!show(run, oldText, engine.redoEdit(), false)) return false;
    redoRuns_.pop_back();
    undoRuns_.push_back(run);
    return true;
  }
  return false;
}

QString TapeEdits::correctionNote(int fieldLine) const {
  const auto found = find(fieldLine, false);
  if (!found) return {};
  const core::CalculatorEngine& engine = engineOf(found->opened);
  // The correction is kept on the step at the figure's span start.
  const auto& correction = engine.runSteps()[engine.enteredNumbers()[found->number - 1].first].correction;
  return correction ? noteText(*correction) : QString();
}

std::map<std::size_t, std::string> TapeEdits::correctionNotes() const {
  // Only corrected figures are looked up: a long tape has few of them.
  std::map<std::size_t, std::string> notes;
  const auto noteLines = [&notes](const core::CalculatorEngine& engine, const auto& fieldLineOf) {
    const auto& numbers = engine.enteredNumbers();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const auto& correction = engine.runSteps()[numbers[i].first].correction;
      // A figure is skipped when its line resolves to another entry number, so a note goes only to
      // the figure the tooltip would show for that line.
      if (!correction || engine.enteredNumberOnLine(numbers[i].line) != i + 1) continue;
      if (const auto fieldLine = fieldLineOf(numbers[i].line))
        notes[static_cast<std::size_t>(*fieldLine)] = noteText(*correction).toStdString();
    }
  };
  // The live run's engine lines become field lines through the window's map; lines the field no
  // longer shows get no note.
  noteLines(engine_, [this](std::size_t line) { return tape_.fieldLineOf(static_cast<int>(line)); });
  for (const auto& run : opened_) {
    const int first = run->anchor.blockNumber();
    // An opened run counts only when all of its lines still match from its anchor.
    if (!openedLine(*run, first)) continue;
    noteLines(*run->engine, [first](std::size_t line) { return std::optional<int>(first + static_cast<int>(line)); });
  }
  return notes;
}

void TapeEdits::addToMenu(QMenu& menu, int fieldLine) {
  // The three entry actions need a figure on the clicked line; undo and redo need an entry on
  // their stacks.
  const bool figure = find(fieldLine, false).has_value();
  menu.addSeparator();
  QAction* change = menu.addAction(QStringLiteral("Change Entry\tF2"), this, [this, fieldLine] { beginChange(fieldLine); });
  QAction* insert = menu.addAction(QStringLiteral("Insert Entry Before\tIns"), this, [this, fieldLine] { beginInsert(fieldLine); });
  QAction* remove = menu.addAction(QStringLiteral("Delete Entry"), this, [this, fieldLine] { deleteEntry(fieldLine); });
  for (QAction* action : {change, insert, remove}) action->setEnabled(figure);
  menu.addAction(QStringLiteral("Undo Tape Edit\tCtrl+Z"), this, [this] { undo(); })->setEnabled(!undoRuns_.empty());
  menu.addAction(QStringLiteral("Redo Tape Edit\tCtrl+Shift+Z"), this, [this] { redo(); })->setEnabled(!redoRuns_.empty());
}

bool TapeEdits::addOpenedRun(const std::filesystem::path& tapePath, const std::string& fileText, int fileFirstLine) {
  // The host and engine are owned by the run, so replaying it never touches the live engine.
  auto run = std::make_unique<OpenedRun>();
  run->host = std::make_unique<core::EngineHost>();
  run->engine = std::make_unique<core::CalculatorEngine>(*run->host);
  if (!core::openRunFile(tapePath, fileText, *run->engine)) return false;
  // The run's lines end the file's text (a last empty line aside).
  const QStringList runLines = shownLines(*run->engine);
  QStringList fileLines = QString::fromStdString(fileText).split(QLatin1Char('\n'));
  if (fileLines.size() > 1 && fileLines.back().isEmpty()) fileLines.removeLast();
  const auto firstLine = fileFirstLine + static_cast<int>(fileLines.size() - runLines.size());
  if (firstLine < fileFirstLine) return false;
  run->anchor = QTextCursor(tape_.tapeField()->document()->findBlockByNumber(firstLine));
  // The replayed text must match what the field shows from that line, or the run is not kept.
  if (!openedLine(*run, firstLine)) return false;
  opened_.push_back(std::move(run));
  return true;
}

std::optional<core::SavedRun> TapeEdits::runToKeep() const {
  const auto first = engine_.runFirstLine();
  // The run is given only while its first line is still in the field.
  if (!first || !tape_.fieldLineOf(static_cast<int>(*first))) return std::nullopt;
  return engine_.savedRun();
}

int TapeEdits::currentFieldLine() const { return tape_.tapeField()->textCursor().blockNumber(); }

bool TapeEdits::eventFilter(QObject* watched, QEvent* event) {
  QTextEdit* field = tape_.tapeField();
  if (editorOpen_ && watched == editor_ && event->type() == QEvent::KeyPress) {
    // Taken here: a key the line editor ignores would go on to the tape and the keypad.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
      finishEditor(key != Qt::Key_Escape);
      return true;
    }
  }
  // Returning false lets the focus-out go on to the editor after the edit is cancelled.
  if (editorOpen_ && watched == editor_ && event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
    // Clicking elsewhere leaves the line as it was.
    finishEditor(false);
    return false;
  }
  if (watched == field->viewport()) {
    if (event->type() == QEvent::MouseButtonDblClick) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // The double-click is consumed only when an edit begins, so on any other line the field
      // handles it.
      return beginChange(tape_.fieldLineAt(mouse->position().toPoint()));
    }
    // Every tooltip event is consumed; one with no note hides any open tooltip and is marked
    // ignored.
    if (event->type() == QEvent::ToolTip) {
      const auto* help = static_cast<QHelpEvent*>(event);
      const QString note = correctionNote(tape_.fieldLineAt(help->pos()));
      if (note.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
      } else {
        QToolTip::showText(help->globalPos(), note, field->viewport());
      }
      return true;
    }
  }
  if (watched == field && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only F2 and Insert with no modifiers start an edit, and a line without a figure lets the key
    // go on to the field.
    if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier) return beginChange(currentFieldLine());
    if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) return beginInsert(currentFieldLine());
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zentivo::ui
