/*
 * Builds a tool window for one example: a bold summary, the numbered steps, the notes and, when
 * there is one, the sample tape in a fixed-width font. All of it sits in a scroll area with a
 * Close button beneath. fitHeight then sizes the window to that content at the width it needs,
 * capped at a given height so the rest scrolls.
 */
#include "register/ui/example_dialog.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "register/ui/register_look.h"
#include "register/ui/title_width.h"

namespace tolvarin::ui {
namespace {

// Builds the QString from the view's pointer and length, since a string_view need not end in a
// null.
QString text(std::string_view value) { return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())); }

QLabel* wrapped(const QString& value, QWidget* parent) {
  auto* label = new QLabel(value, parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

CExampleDlg::CExampleDlg(const Example& example, QWidget* parent)
    : QDialog(parent, Qt::Tool), body_(new QScrollArea(this)), close_(new QPushButton(QStringLiteral("Close"), this)) {
  setObjectName(QStringLiteral("CExampleDlg"));
  setWindowTitle(text(example.caption));
  // The steps and the tape scroll when the window is cut to a small screen; Close stays.
  auto* content = new QWidget(body_);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* summary = wrapped(text(example.summary), this);
  summary->setObjectName(QStringLiteral("summary"));
  QFont bold = summary->font();
  bold.setBold(true);
  summary->setFont(bold);
  layout->addWidget(summary);

  int number = 0;
  for (const ExampleStep& step : example.steps) {
    // Steps are numbered from 1 in the order given, and each label's object name carries the same
    // number.
    auto* label = wrapped(QStringLiteral("%1. %2").arg(++number).arg(QString::fromStdString(stepText(step))), this);
    label->setObjectName(QStringLiteral("step%1").arg(number));
    layout->addWidget(label);
  }
  for (std::string_view note : example.notes) layout->addWidget(wrapped(text(note), this));

  if (!example.sampleTape.empty()) {
    auto* group = new QGroupBox(QStringLiteral("Result in tape"), this);
    auto* groupLayout = new QVBoxLayout(group);
    QStringList lines;
    for (std::string_view line : example.sampleTape) lines << text(line);
    auto* tape = new QLabel(lines.join(QLatin1Char('\n')), group);
    tape->setObjectName(QStringLiteral("sampleTape"));
    tape->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    tape->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The tape's background, with black text so it stays readable on that colour.
    tape->setStyleSheet(QStringLiteral("QLabel { background: %1; color: black; padding: 6px; }").arg(kTapeBackground.name()));
    groupLayout->addWidget(tape);
    layout->addWidget(group);
  }

  layout->addStretch(1);
  body_->setWidget(content);
  // A resizable widget follows the scroll area's width, so wrapped labels reflow instead of
  // widening the content.
  body_->setWidgetResizable(true);
  body_->setFrameShape(QFrame::NoFrame);
  // There is no horizontal scrolling; the labels wrap to the width instead.
  body_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  // Close only hides the window, so it can be shown again as it was.
  connect(close_, &QPushButton::clicked, this, &QWidget::hide);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(body_, 1);
  outer->addWidget(close_, 0, Qt::AlignRight);
  setMinimumWidth(420);
  fitTitle(*this);
}

void CExampleDlg::fitHeight(int most) {
  QWidget* content = body_->widget();
  const QMargins margins = layout()->contentsMargins();
  // The width is the content's preferred width plus the margins and room for a vertical scroll
  // bar, but never below the minimum of 420.
  const int width = std::max(minimumWidth(), content->sizeHint().width() + margins.left() + margins.right() +
                                                 body_->verticalScrollBar()->sizeHint().width());
  const int inner = width - margins.left() - margins.right() - body_->verticalScrollBar()->sizeHint().width();
  // Word-wrapped labels make the height depend on the width, so the height is asked for at the
  // width left inside the margins and the scroll bar.
  const int contentHeight =
      content->hasHeightForWidth() ? content->heightForWidth(inner) : content->sizeHint().height();
  // The height adds the margins, the content, the spacing and Close's height. For example, 11 +
  // 500 + 6 + 30 + 11 = 558; with most at 400 the window is 400 tall and the rest scrolls.
  const int whole = margins.top() + contentHeight + layout()->spacing() + close_->sizeHint().height() + margins.bottom();
  resize(width, std::min(whole, most));
}

}  // namespace tolvarin::ui
