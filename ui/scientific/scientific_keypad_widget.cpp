/*
 * Builds the scientific key block from the scientificKeys table and keeps each button's
 * "operation" property as the one record of what it sends. Buttons are made in table order and
 * kept in buttons_ in that same order, and setShifted relies on this to pair each button with its
 * slot by index. Mode-row keys go in their own grid above the main grid. Latching finds buttons by
 * their current operation, so it follows whatever each slot sends at that moment.
 */
#include "ui/scientific/scientific_keypad_widget.h"

#include "ui/keypad/key_names.h"
#include "window_kit/font_scale.h"
#include <QGridLayout>
#include <QVBoxLayout>

#include "ui/scientific/scientific_layout.h"
#include "window_kit/skin/skin_button.h"

namespace zentivo::ui {
namespace {

// The same heights and spacings as the adding-machine block, so the rows line up: the
// mode row beside the cost / sell / margin pairs, the others beside the main keys.
constexpr QSize kModeKeySize{44, 26};
constexpr QSize kKeySize{44, 36};
constexpr int kKeySpacing = 6;
constexpr int kModeRowGap = 8;
constexpr int kModeRow = 0;

// A slot without a pair keeps its plain operation under SHIFT. For example, "LOG" sends "LOG"
// either way, while "SIN" sends "ASIN" when shifted.
QString operationOf(const ScientificKeySlot& key, bool shifted) {
  const bool paired = key.shiftedOperation != nullptr;
  return QString::fromLatin1(shifted && paired ? key.shiftedOperation : key.operation);
}

QString labelOf(const ScientificKeySlot& key, bool shifted) {
  const bool paired = key.shiftedLabel != nullptr;
  return QString::fromUtf8(shifted && paired ? key.shiftedLabel : key.label);
}

// Maps each angle mode to its key's operation, so setAngleMode can light the one key that matches.
struct AngleKey {
  parser::AngleMode mode;
  const char* operation;
};
constexpr AngleKey kAngleKeys[] = {
    {parser::AngleMode::Degrees, "DEG"}, {parser::AngleMode::Radians, "RAD"}, {parser::AngleMode::Grads, "GRAD"}};

}  // namespace

CScientificKeypad::CScientificKeypad(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("scientificKeypad"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kModeRowGap);
  auto* modeRow = new QGridLayout;
  modeRow->setSpacing(kKeySpacing);
  auto* grid = new QGridLayout;
  grid->setSpacing(kKeySpacing);
  layout->addLayout(modeRow);
  layout->addLayout(grid);
  // The resource name passed here stays the unshifted operation for the button's life. Only the
  // property, the object name and the text change with SHIFT.
  for (const ScientificKeySlot& key : scientificKeys()) {
    auto* button = new SkinButton(QString::fromLatin1(key.operation), labelOf(key, false), key.style, this);
    button->setProperty("operation", operationOf(key, false));
    nameKey(button, operationOf(key, false));
    // Rows keep their table numbers in both grids. Row 0 goes to the mode grid and the rest to the
    // main grid.
    const bool modeKey = key.row == kModeRow;
    button->setMinimumSize(scaledToFont(modeKey ? kModeKeySize : kKeySize));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The slot's current operation, so a shifted slot sends its other key.
    connect(button, &SkinButton::clicked, this,
            [this, button] { emit keyClicked(button->property("operation").toString()); });
    (modeKey ? modeRow : grid)->addWidget(button, key.row, key.column, 1, key.columnSpan);
    buttons_.push_back(button);
  }
  // Sets the starting lamps: Degrees lit, SHIFT and F-E off, which matches shifted_ starting
  // false.
  setAngleMode(parser::AngleMode::Degrees);
  latch(kShiftOperation, false);
  setExponentDisplay(false);
}

void CScientificKeypad::setShifted(bool shifted) {
  shifted_ = shifted;
  const auto keys = scientificKeys();
  // Index i pairs a button with a table slot, which holds only while buttons_ and scientificKeys()
  // keep the same order and length.
  for (qsizetype i = 0; i < buttons_.size(); ++i) {
    const ScientificKeySlot& key = keys[static_cast<std::size_t>(i)];
    buttons_[i]->setProperty("operation", operationOf(key, shifted));
    nameKey(buttons_[i], operationOf(key, shifted));
    buttons_[i]->setText(labelOf(key, shifted));
  }
  // SHIFT has no pair, so its operation is still "SHIFT" after the loop and latch can find it.
  latch(kShiftOperation, shifted);
}

void CScientificKeypad::setAngleMode(parser::AngleMode mode) {
  // Each call lights the matching key and clears the other two.
  for (const AngleKey& key : kAngleKeys) latch(key.operation, key.mode == mode);
}

void CScientificKeypad::setExponentDisplay(bool on) { latch("F-E", on); }

// If no button currently sends the operation, for example while its slot shows the other key of a
// pair, nothing changes and nothing is reported.
void CScientificKeypad::latch(const char* operation, bool on) {
  if (SkinButton* button = buttonFor(QString::fromLatin1(operation))) button->setLatched(on);
}

// A linear search over the buttons; the first button whose current operation matches is returned.
SkinButton* CScientificKeypad::buttonFor(const QString& operation) const {
  for (SkinButton* button : buttons_)
    if (button->property("operation").toString() == operation) return button;
  return nullptr;
}

}  // namespace zentivo::ui
