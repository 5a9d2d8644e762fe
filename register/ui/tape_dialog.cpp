/*
 * Builds the tape window: a training banner, the display, a date and time row, and a read-only
 * tape, stacked in a grid. printLine keeps two copies of the tape: tapeText_, with "\r\n" after
 * every line, and the shown document, whose lines are joined by "\n". A close request is not
 * handled here: it is ignored and passed on as closeRequested. Moves and resizes emit
 * placementChanged, and a resize also switches the clock row between side by side and stacked.
 */
#include "register/ui/tape_dialog.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

#include "register/ui/register_look.h"

namespace tolvarin::ui {

CTapeDlg::CTapeDlg(QWidget* keyPad)
    : QWidget(keyPad, Qt::Window),
      display_(new QLabel(QStringLiteral("0"), this)),
      training_(new QLabel(QStringLiteral("TRAINING: these sales do not count"), this)),
      date_(new QLabel(this)),
      time_(new QLabel(this)),
      tape_(new QTextEdit(this)) {
  setObjectName(QStringLiteral("CTapeDlg"));
  setWindowTitle(QString::fromLatin1(kTapeTitle));

  display_->setObjectName(QStringLiteral("displayField"));
  display_->setAccessibleDescription(QStringLiteral("Display"));
  display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  display_->setFont(registerFont(45, 600));
  display_->setStyleSheet(fieldStyle(kDisplayBackground));
  display_->setMinimumWidth(60);
  // Ignored width keeps a long number from widening the window; the minimum keeps the label from
  // collapsing.
  display_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

  training_->setObjectName(QStringLiteral("trainingBanner"));
  training_->setAlignment(Qt::AlignCenter);
  training_->setFont(registerFont(20, 700));
  training_->setStyleSheet(QStringLiteral("QLabel { background: #c02020; color: white; padding: 2px; }"));
  // Hidden until setTraining(true).
  training_->hide();

  for (QLabel* clock : {date_, time_}) clock->setFont(registerFont(24, 400));
  date_->setObjectName(QStringLiteral("dateField"));
  time_->setObjectName(QStringLiteral("timeField"));
  time_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  tape_->setObjectName(QStringLiteral("tapeField"));
  tape_->setAccessibleName(QStringLiteral("Receipt tape"));
  tape_->setReadOnly(true);
  tape_->setAcceptRichText(false);
  tape_->setLineWrapMode(QTextEdit::NoWrap);
  tape_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  tape_->setFont(registerFont(24, 600));
  tape_->setStyleSheet(QStringLiteral("QTextEdit { background: %1; color: black; }").arg(kTapeBackground.name()));
  // Click focus only, so Tab does not move the keyboard focus into the tape.
  tape_->setFocusPolicy(Qt::ClickFocus);
  // Right alignment becomes the document's default, so every inserted line is right-aligned.
  QTextOption rightAligned = tape_->document()->defaultTextOption();
  rightAligned.setAlignment(Qt::AlignRight);
  tape_->document()->setDefaultTextOption(rightAligned);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);
  layout->addWidget(training_, 0, 0, 1, 2);
  layout->addWidget(display_, 1, 0, 1, 2);
  clockRow_ = new QBoxLayout(QBoxLayout::LeftToRight);
  clockRow_->addWidget(date_);
  clockRow_->addStretch(1);
  clockRow_->addWidget(time_);
  layout->addLayout(clockRow_, 2, 0, 1, 2);
  layout->addWidget(tape_, 3, 0, 1, 2);
  // Row 3, the tape, takes all extra height.
  layout->setRowStretch(3, 1);
  setMinimumSize(220, 200);
}

void CTapeDlg::setTraining(bool training) { training_->setVisible(training); }

void CTapeDlg::printLine(const QString& line) {
  tapeText_ += line;
  tapeText_ += QStringLiteral("\r\n");
  QTextCursor cursor(tape_->document());
  cursor.movePosition(QTextCursor::End);
  // The newline goes before each line after the first, so the shown tape has no empty last line.
  // Lines "A" and "B" give tapeText_ "A\r\nB\r\n" and the document "A\nB".
  cursor.insertText(shownLines_ == 0 ? line : QLatin1Char('\n') + line);
  ++shownLines_;
  // The newest line stays in view.
  tape_->verticalScrollBar()->setValue(tape_->verticalScrollBar()->maximum());
}

void CTapeDlg::clearTape() {
  tapeText_.clear();
  tape_->clear();
  // Reset so the next line starts without a newline.
  shownLines_ = 0;
}

void CTapeDlg::setDisplay(const QString& text) { display_->setText(text); }

void CTapeDlg::setClock(const QString& date, const QString& time) {
  date_->setText(date);
  time_->setText(time);
}

void CTapeDlg::closeEvent(QCloseEvent* event) {
  // The key pad decides: it saves the totals and ends the program.
  event->ignore();
  emit closeRequested();
}

void CTapeDlg::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  emit placementChanged();
}

void CTapeDlg::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A window too narrow for the date and the clock side by side (large scale or font)
  // shows the clock under the date rather than over it.
  const int sideBySide = date_->sizeHint().width() + time_->sizeHint().width() + 24;
  clockRow_->setDirection(width() < sideBySide ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  emit placementChanged();
}

}  // namespace tolvarin::ui
