#include "ui/tape/tape_window.h"

#include "window_kit/font_scale.h"
#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "window_kit/skin/key_painter.h"
#include "ui/tape/large_display.h"
#include "ui/tape/speak_tape_button.h"

namespace zentivo::ui {

// The tape's type: 13 pixels at the desktop's usual 9 pt, growing with a larger
// system font so the figures stay readable.
int tapeFontPixels() { return scaledToFont(13); }
namespace {

QString withoutCarriageReturns(QString text) {
  text.remove(QLatin1Char('\r'));
  return text;
}

qsizetype commonPrefixLength(const QString& a, const QString& b) {
  const qsizetype limit = std::min(a.size(), b.size());
  qsizetype i = 0;
  while (i < limit && a[i] == b[i]) ++i;
  return i;
}

}  // namespace

CTapeWindow::CTapeWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint),
      largeDisplay_(new LargeDisplay(this)),
      status_(new QLabel(this)),
      tape_(new QTextEdit(this)),
      speakTape_(new SpeakTapeButton(tape_, this)) {
  setObjectName(QStringLiteral("tapeWindow"));
  setWindowTitle(QStringLiteral("Zentivo Tape"));

  status_->setObjectName(QStringLiteral("statusField"));
  status_->setStyleSheet(QStringLiteral("QLabel { color: #e6e2d4; font: 11px 'DejaVu Sans'; padding: 2px 4px; }"));
  status_->hide();

  tape_->setObjectName(QStringLiteral("tapeField"));
  tape_->setAccessibleName(QStringLiteral("Tape"));
  tape_->setAcceptRichText(false);
  // Long lines wrap: the tape always shows whole lines, never a sideways scroll.
  tape_->setLineWrapMode(QTextEdit::WidgetWidth);
  tape_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  tape_->setFrameShape(QFrame::NoFrame);
  tape_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  tape_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Paper roll: warm off-white with a typewriter face; numbers line up on the right.
  tape_->setStyleSheet(QStringLiteral(
      "QTextEdit { background: #fffdf0; color: #202020; font: %1px 'DejaVu Sans Mono';"
      " border-left: 1px solid #d8d2b8; border-right: 1px solid #d8d2b8; }")
                           .arg(tapeFontPixels()));
  QTextOption rightAligned = tape_->document()->defaultTextOption();
  rightAligned.setAlignment(Qt::AlignRight);
  tape_->document()->setDefaultTextOption(rightAligned);
  tape_->viewport()->installEventFilter(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);
  layout->addWidget(largeDisplay_);
  layout->addWidget(status_);
  layout->addWidget(tape_, 1);
  layout->addWidget(speakTape_, 0, Qt::AlignRight);
  resize(290, 300);
}

void CTapeWindow::showEngineTape(const QString& engineTapeText) {
  const QString next = withoutCarriageReturns(engineTapeText);
  if (next == engineTape_) return;
  if (next.isEmpty()) {
    clearTape();
    return;
  }
  if (tape_->document()->isModified()) keepUserEdits();
  // Only the tail the engine rewrote (its live line) is replaced; the rest is appended.
  qsizetype keep = commonPrefixLength(engineTape_, next);
  if (keep < mirrorStart_) {
    // The engine rewrote a line the user's note now follows: show it again below.
    mirrorStart_ = keep == 0 ? 0 : next.lastIndexOf(QLatin1Char('\n'), keep - 1) + 1;
    keep = mirrorStart_;
  }
  QTextCursor cursor(tape_->document());
  cursor.movePosition(QTextCursor::End);
  const qsizetype mirrored = cursor.position() - fieldStart_;
  const qsizetype removeCount = keep < mirrorStart_ ? mirrored : std::min(engineTape_.size() - keep, mirrored);
  cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, static_cast<int>(std::max<qsizetype>(removeCount, 0)));
  cursor.insertText(next.mid(keep));
  engineTape_ = next;
  tape_->document()->setModified(false);
  tape_->verticalScrollBar()->setValue(tape_->verticalScrollBar()->maximum());
}

void CTapeWindow::insertAtTop(const QString& text) {
  QTextCursor cursor(tape_->document());
  cursor.movePosition(QTextCursor::Start);
  cursor.insertText(text);
  // Taken as an edit above the live line at the next mirror, like a typed note.
}

void CTapeWindow::keepUserEdits() {
  const QString field = tape_->toPlainText();
  const QString liveLine = engineTape_.mid(engineTape_.lastIndexOf(QLatin1Char('\n')) + 1);
  const bool liveLineIntact =
      field.endsWith(liveLine) && (field.size() == liveLine.size() || field[field.size() - liveLine.size() - 1] == QLatin1Char('\n'));
  if (liveLineIntact && !(liveLine.isEmpty() && !field.isEmpty() && !field.endsWith(QLatin1Char('\n')))) {
    // The edits lie above the engine's live line, which goes on as before.
    fieldStart_ = static_cast<int>(field.size() - liveLine.size());
    mirrorStart_ = engineTape_.size() - liveLine.size();
    return;
  }
  // A note typed at the end: it ends its line, and the engine goes on below it.
  QTextCursor cursor(tape_->document());
  cursor.movePosition(QTextCursor::End);
  if (!field.isEmpty() && !field.endsWith(QLatin1Char('\n'))) cursor.insertText(QStringLiteral("\n"));
  fieldStart_ = cursor.position();
  mirrorStart_ = engineTape_.size();
}

void CTapeWindow::clearTape() {
  tape_->clear();
  engineTape_.clear();
  mirrorStart_ = 0;
  fieldStart_ = 0;
  tape_->document()->setModified(false);
}

QString CTapeWindow::tapeFieldText() const { return tape_->toPlainText(); }

namespace {

// Where line `line` (from 0) of a text begins; -1 past its end.
qsizetype lineStart(QStringView text, qsizetype line) {
  qsizetype at = 0;
  for (qsizetype i = 0; i < line; ++i) {
    at = text.indexOf(QLatin1Char('\n'), at);
    if (at < 0) return -1;
    ++at;
  }
  return at;
}

}  // namespace

std::optional<int> CTapeWindow::engineLineOf(int fieldLine) const {
  const QTextDocument* document = tape_->document();
  if (engineTape_.isEmpty() || fieldLine < 0 || fieldLine >= document->blockCount()) return std::nullopt;
  const qsizetype below = document->blockCount() - fieldLine;
  const qsizetype engineLine = engineTape_.count(QLatin1Char('\n')) + 1 - below;
  if (engineLine < 0) return std::nullopt;
  // The field from that line down is the engine's text from its line down, or it is not.
  const QString field = tape_->toPlainText();
  const qsizetype fieldAt = document->findBlockByNumber(fieldLine).position();
  const qsizetype engineAt = lineStart(engineTape_, engineLine);
  if (engineAt < 0 || QStringView(field).mid(fieldAt) != QStringView(engineTape_).mid(engineAt)) return std::nullopt;
  return static_cast<int>(engineLine);
}

std::optional<int> CTapeWindow::fieldLineOf(int engineLine) const {
  const qsizetype fieldLines = tape_->document()->blockCount();
  const qsizetype engineLines = engineTape_.count(QLatin1Char('\n')) + 1;
  const auto fieldLine = static_cast<int>(fieldLines - (engineLines - engineLine));
  if (engineLineOf(fieldLine) != engineLine) return std::nullopt;
  return fieldLine;
}

bool CTapeWindow::showRewrittenEngineTape(const QString& engineTapeText) {
  const QString next = withoutCarriageReturns(engineTapeText);
  if (next == engineTape_) return true;
  // The first line that differs, and the field's line that shows it.
  const qsizetype same = commonPrefixLength(engineTape_, next);
  const int first = static_cast<int>(QStringView(engineTape_).left(same).count(QLatin1Char('\n')));
  const auto fieldLine = fieldLineOf(first);
  if (!fieldLine) return false;
  const QStringList before = engineTape_.split(QLatin1Char('\n'));
  const QStringList after = next.split(QLatin1Char('\n'));
  // Lines come or go at `first`; below, each old line is matched with the new one as many
  // lines down, and only the lines that differ are rewritten: a corrected figure in a long
  // tape touches its own line and the results, not every line.
  const qsizetype shift = after.size() - before.size();
  QTextDocument* document = tape_->document();
  const auto fieldBlock = [&](qsizetype line) { return document->findBlockByNumber(*fieldLine + static_cast<int>(line - first)); };
  QTextCursor cursor(document);
  cursor.beginEditBlock();
  const qsizetype firstKept = shift < 0 ? first - shift : first;
  for (qsizetype line = before.size() - 1; line >= firstKept; --line) {
    if (before[line] == after[line + shift]) continue;
    const QTextBlock block = fieldBlock(line);
    cursor.setPosition(block.position());
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    cursor.insertText(after[line + shift]);
  }
  if (shift > 0) {
    const QString added = QStringList(after.mid(first, shift)).join(QLatin1Char('\n'));
    if (first < before.size()) {
      cursor.setPosition(fieldBlock(first).position());
      cursor.insertText(added + QLatin1Char('\n'));
    } else {
      cursor.movePosition(QTextCursor::End);
      cursor.insertText(QLatin1Char('\n') + added);
    }
  } else if (shift < 0) {
    // Lines [first, first - shift) go, with one of the line breaks around them.
    const bool toEnd = firstKept >= before.size();
    const int from = toEnd ? fieldBlock(first).position() - 1 : fieldBlock(first).position();
    const int to = toEnd ? document->characterCount() - 1 : fieldBlock(firstKept).position();
    cursor.setPosition(std::max(from, 0));
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  cursor.endEditBlock();
  // Notes typed above that line stay the user's; the engine's text goes on from there.
  engineTape_ = next;
  mirrorStart_ = same == 0 ? 0 : engineTape_.lastIndexOf(QLatin1Char('\n'), same - 1) + 1;
  fieldStart_ = document->findBlockByNumber(*fieldLine).position();
  document->setModified(false);
  return true;
}

int CTapeWindow::fieldLineAt(const QPoint& viewportPosition) const {
  return tape_->cursorForPosition(viewportPosition).blockNumber();
}

void CTapeWindow::setDisplayText(const QString& text) { largeDisplay_->setText(text); }

void CTapeWindow::setStatusText(const QString& text) { status_->setText(text.trimmed()); }

void CTapeWindow::setLargeDisplayVisible(bool visible) { largeDisplay_->setVisible(visible); }

void CTapeWindow::setStatusVisible(bool visible) { status_->setVisible(visible); }

bool CTapeWindow::statusVisible() const { return !status_->isHidden(); }

bool CTapeWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tape_->viewport() && event->type() == QEvent::MouseButtonPress) emit tapeFieldClicked();
  return QWidget::eventFilter(watched, event);
}

void CTapeWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintBody(painter, QRectF(rect()), 0);
}

void CTapeWindow::addFormulaPanel(QWidget* panel) {
  panel->hide();
  static_cast<QVBoxLayout*>(layout())->addWidget(panel, 1);
}

void CTapeWindow::showFormulaPanel(bool shown) { tape_->setVisible(!shown); }

}  // namespace zentivo::ui
