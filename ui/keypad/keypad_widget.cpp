/*
 * Builds the keypad from the layout tables. Every button goes through makeButton, which stores its
 * operation as a property, names it for screen readers, forwards its clicks as keyClicked, and
 * records it for buttonFor. The cost, sell and margin pairs live in their own child widget, so a
 * single call hides all of them. redHintsOn_ remembers whether the red hints are wanted,
 * independent of whether that area is shown.
 */
#include "ui/keypad/keypad_widget.h"

#include "ui/keypad/key_names.h"
#include "window_kit/font_scale.h"
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/keypad/keypad_layout.h"
#include "window_kit/skin/skin_button.h"

namespace zentivo::ui {
namespace {
// Base sizes, passed through scaledToFont when applied.
constexpr QSize kKeySize{50, 36};
constexpr QSize kSpecialKeySize{36, 26};
constexpr int kKeySpacing = 6;
}  // namespace

// The lambda captures its own copy of the operation, so each button emits its own string.
SkinButton* CKeypad::makeButton(const char* resource, const char* operation, const char* label, QSize size) {
  auto* button = new SkinButton(QString::fromLatin1(resource), QString::fromUtf8(label), this);
  button->setProperty("operation", QString::fromLatin1(operation));
  button->setMinimumSize(scaledToFont(size));
  // Tall and wide keys (the plus bar) fill every cell they span.
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  const QString op = QString::fromLatin1(operation);
  nameKey(button, op);
  connect(button, &SkinButton::clicked, this, [this, op] { emit keyClicked(op); });
  buttons_.push_back(button);
  return button;
}

CKeypad::CKeypad(QWidget* parent) : QWidget(parent), specialArea_(new QWidget(this)) {
  setObjectName(QStringLiteral("keypad"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);

  auto* specialGrid = new QGridLayout(specialArea_);
  specialGrid->setContentsMargins(0, 0, 0, 0);
  specialGrid->setHorizontalSpacing(4);
  specialGrid->setVerticalSpacing(1);
  // Each pair takes three columns: label, first button, second button. Its hint goes in row 1
  // under the two buttons. The second pair uses column 3 for its label, 4 and 5 for its buttons,
  // and a hint spanning 4 and 5. The row and column stored in SpecialPair are not used here.
  int column = 0;
  for (const SpecialPair& pair : specialPairs()) {
    auto* pairLabel = new QLabel(QString::fromLatin1(pair.pairLabel), specialArea_);
    pairLabel->setObjectName(QStringLiteral("pairLabel"));
    pairLabel->setStyleSheet(QStringLiteral("color: #e8e2cc; font: bold 11px 'DejaVu Sans';"));
    specialGrid->addWidget(pairLabel, 0, column);
    specialGrid->addWidget(makeButton(pair.first.resource, pair.first.operation, pair.first.label, kSpecialKeySize), 0,
                           column + 1);
    specialGrid->addWidget(makeButton(pair.second.resource, pair.second.operation, pair.second.label, kSpecialKeySize),
                           0, column + 2);
    auto* hint = new QLabel(QString::fromLatin1(pair.redHint), specialArea_);
    hint->setObjectName(QStringLiteral("redHint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(QStringLiteral("color: #ff5a4a; font: bold 10px 'DejaVu Sans';"));
    // Hints start hidden to match redHintsOn_ being false.
    hint->hide();
    redHints_.push_back(hint);
    specialGrid->addWidget(hint, 1, column + 1, 1, 2);
    column += 3;
  }
  layout->addWidget(specialArea_);

  auto* grid = new QGridLayout;
  grid->setSpacing(kKeySpacing);
  for (const KeySpec& key : standardKeys()) {
    grid->addWidget(makeButton(key.resource, key.operation, key.label, kKeySize), key.row, key.column, key.rowSpan,
                    key.columnSpan);
  }
  layout->addLayout(grid);
}

// Showing the area again restores the hints only if they were asked for, because redHintsOn_ is
// consulted.
void CKeypad::setSpecialKeysHidden(bool hidden) {
  specialArea_->setVisible(!hidden);
  for (QLabel* hint : redHints_) hint->setVisible(!hidden && redHintsOn_);
}

// The hints are children of specialArea_, so while it is hidden they stay off screen even when set
// visible here.
void CKeypad::setRedHintsVisible(bool visible) {
  redHintsOn_ = visible;
  for (QLabel* hint : redHints_) hint->setVisible(visible);
}

// Reads the widget's own hidden flag, so the answer is right even before the keypad has been
// shown.
bool CKeypad::specialKeysVisible() const { return !specialArea_->isHidden(); }

bool CKeypad::redHintsVisible() const { return redHintsOn_; }

// Linear search with first match. Only buttons this keypad made are found, so a panel operation
// such as "SOPTION" gives null.
SkinButton* CKeypad::buttonFor(const QString& operation) const {
  for (SkinButton* button : buttons_)
    if (button->property("operation").toString() == operation) return button;
  return nullptr;
}

}  // namespace zentivo::ui
