/*
 * Builds the ShortCuts window: first-time help, a chart of pad keys with keyboard shortcuts, a
 * start-up check box kept in step with the key pad, an examples list, and two radio buttons that
 * swap the engine's settings. Each chosen example opens a CExampleDlg child, kept in a map by list
 * entry so a second choice of the same entry shows the same window again. own_ is a copy of the
 * engine's settings taken at construction and replaced whenever the key pad confirms saved
 * settings; useOwnValues puts it back. trainingHeld_ makes sure this window asks the key pad to
 * hold training at most once and releases it once. Every way of closing (Close, Esc, the title
 * bar) reaches closeEvent, which restores own_ and closes the example windows.
 */
#include "register/ui/shortcuts_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "register/examples.h"
#include "register/register_ini.h"
#include "register/ui/example_dialog.h"
#include "register/ui/pad_keys.h"
#include "register/ui/register_dialog.h"
#include "register/ui/tape_placement.h"

namespace tolvarin::ui {
namespace {

// The size is passed explicitly, so the view needs no terminating null and may be a slice of a
// longer string.
QString text(std::string_view value) { return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())); }

// The chart: each pad key that has a keyboard key, its caption above the key's name.
QWidget* keyboardChart(QWidget* parent) {
  auto* chart = new QWidget(parent);
  auto* grid = new QGridLayout(chart);
  grid->setSpacing(2);
  constexpr int kPerRow = 10;
  int index = 0;
  for (const PadKey& key : padKeys()) {
    // Keys with an empty shortcut are skipped before index advances, so the grid has no gaps.
    if (*key.shortcut == '\0') continue;
    // Two-line captions are joined with a space so each cell's caption is one line.
    QString caption = QString::fromLatin1(key.caption).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (std::holds_alternative<RegisterKey>(key.action) && departmentOf(std::get<RegisterKey>(key.action))) {
      caption = QStringLiteral("Dept ") + caption;
    }
    // Both parts are HTML-escaped because the label shows rich text; a shortcut such as "<" would
    // otherwise be read as markup.
    auto* cell = new QLabel(QStringLiteral("<b>%1</b><br>%2").arg(caption.toHtmlEscaped(),
                                                                 QString::fromLatin1(key.shortcut).toHtmlEscaped()),
                            chart);
    cell->setAlignment(Qt::AlignCenter);
    cell->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #9aa; background: #f4f6f0; padding: 2px; }"));
    // With 10 cells a row, the 12th shown key (index 11) goes to row 1, column 1.
    grid->addWidget(cell, index / kPerRow, index % kPerRow);
    ++index;
  }
  return chart;
}

// How to open the settings the first time, without the code itself.
QString firstTimeHelp() {
  // The path is escaped because the label renders rich text.
  return QStringLiteral(
             "<b>The first time:</b> every department starts unprogrammed. Press Setting (J) and type the "
             "master code to program the register. The master code is MasterCode under [Settings] in %1 "
             "(the README gives the code it has when that file does not set it); once you save a manager "
             "password, it opens the settings too.")
      .arg(QString::fromStdString(registerIniPath().string()).toHtmlEscaped());
}

}  // namespace

// Qt::Window makes this a separate top-level window that still has the key pad as its parent; own_
// holds the engine's settings as they are at this moment.
CShortcutsDlg::CShortcutsDlg(CRegisterDlg& keyPad)
    : QDialog(&keyPad, Qt::Window),
      keyPad_(keyPad),
      own_(keyPad.engine().settings()),
      startCheck_(new QCheckBox(QStringLiteral("Display shortcuts when VemoPOS starts"), this)),
      firstTime_(new QLabel(firstTimeHelp(), this)),
      examples_(new QComboBox(this)),
      exampleValues_(new QRadioButton(QStringLiteral("Change tax rate, dep't tax status, etc to match examples below"), this)),
      ownValues_(new QRadioButton(
          QStringLiteral("Keep my tax rate and other settings (or restore them if I was using examples before)"), this)) {
  setObjectName(QStringLiteral("CShortcutsDlg"));
  setWindowTitle(QStringLiteral("ShortCuts"));
  // The window is deleted when closed. The example windows are its children, so they are deleted
  // with it.
  setAttribute(Qt::WA_DeleteOnClose);

  startCheck_->setChecked(keyPad.showShortcutsAtStart());
  // The flag is the box as last changed in any shortcuts window; the others follow it.
  connect(startCheck_, &QCheckBox::toggled, &keyPad, &CRegisterDlg::setShowShortcutsAtStart);
  // The blocker keeps setChecked from emitting toggled, which would call setShowShortcutsAtStart
  // again for a change that came from the key pad.
  connect(&keyPad, &CRegisterDlg::showShortcutsAtStartChanged, this, [this](bool show) {
    const QSignalBlocker blocker(startCheck_);
    startCheck_->setChecked(show);
  });
  firstTime_->setObjectName(QStringLiteral("firstTimeText"));
  firstTime_->setWordWrap(true);
  firstTime_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  examples_->setObjectName(QStringLiteral("exampleList"));
  // The prompt is item 0, so example i of examples() is list entry i + 1.
  examples_->addItem(text(kExamplesPrompt));
  for (const Example& example : examples()) examples_->addItem(text(example.entry));
  // activated fires on every user choice, including choosing the entry already shown, so a closed
  // example can be reopened.
  connect(examples_, &QComboBox::activated, this, &CShortcutsDlg::chooseExample);
  ownValues_->setChecked(true);
  // clicked fires only on user clicks, not on the setChecked calls in this class, so those calls
  // cannot re-enter these slots.
  connect(exampleValues_, &QRadioButton::clicked, this, &CShortcutsDlg::useExampleValues);
  connect(ownValues_, &QRadioButton::clicked, this, &CShortcutsDlg::useOwnValues);
  connect(&keyPad, &CRegisterDlg::settingsConfirmed, this, &CShortcutsDlg::settingsConfirmed);

  auto* close = new QPushButton(QStringLiteral("Close"), this);
  // Close goes through close() so closeEvent puts the own values back.
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(firstTime_);
  layout->addWidget(keyboardChart(this));
  layout->addWidget(new QLabel(
      QStringLiteral("Instead of using the mouse, you can use the above equivalent keyboard shortcuts."), this));
  layout->addWidget(new QLabel(QStringLiteral("Dept nos. via row of nos. above QWERTY"), this));
  layout->addWidget(startCheck_);
  layout->addWidget(new QLabel(
      QStringLiteral("Examples below show you how to enter transactions. Try them out. It's the best way to learn."), this));
  layout->addWidget(examples_);
  layout->addWidget(exampleValues_);
  layout->addWidget(ownValues_);
  layout->addWidget(close, 0, Qt::AlignRight);
}

void CShortcutsDlg::chooseExample(int entry) {
  const auto all = examples();
  // Entry 0 (the prompt) and anything past the last example do nothing.
  if (entry < 1 || entry > static_cast<int>(all.size())) return;
  // operator[] adds an empty pointer for an entry not yet opened. QPointer becomes null once its
  // window is destroyed, so a new one is made then.
  QPointer<CExampleDlg>& window = exampleWindows_[entry];
  if (!window) window = new CExampleDlg(all[static_cast<std::size_t>(entry - 1)], this);
  placeExample(*window);
  window->show();
  window->raise();
  window->activateWindow();
}

// find, not operator[], so nothing is inserted; null for an entry never opened or whose window is
// gone.
CExampleDlg* CShortcutsDlg::exampleWindow(int entry) const {
  const auto found = exampleWindows_.find(entry);
  return found == exampleWindows_.end() ? nullptr : found->second.data();
}

void CShortcutsDlg::useExampleValues() {
  exampleValues_->setChecked(true);
  // Only for this run: the file keeps the register's own values, and the examples'
  // sales stay out of the shop's totals.
  if (!trainingHeld_) keyPad_.holdExampleTraining(true);
  trainingHeld_ = true;
  // The example values are applied on top of the engine's current settings.
  keyPad_.engine().replaceSettings(withExampleValues(keyPad_.engine().settings()));
}

void CShortcutsDlg::useOwnValues() {
  ownValues_->setChecked(true);
  // The hold is released only after the settings are restored.
  keyPad_.engine().replaceSettings(withOwnValues(keyPad_.engine().settings(), own_));
  if (trainingHeld_) keyPad_.holdExampleTraining(false);
  trainingHeld_ = false;
}

void CShortcutsDlg::settingsConfirmed() {
  // Newly saved settings are the register's own from now on.
  own_ = keyPad_.engine().settings();
  ownValues_->setChecked(true);
  if (trainingHeld_) keyPad_.holdExampleTraining(false);
  trainingHeld_ = false;
}

void CShortcutsDlg::placeExample(CExampleDlg& window) const {
  // Not framed yet: its frame will be like this window's.
  const QMargins frame = frameMargins(*this);
  // With no screen, a 1024x768 area at the origin is assumed.
  const QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  // The example window's height is fitted to what the screen leaves once the frame is added.
  window.fitHeight(area.height() - frame.top() - frame.bottom());
  const int frameHeight = frame.top() + window.height() + frame.bottom();
  const QPoint corner = frameGeometry().bottomLeft() + QPoint(0, 1);
  // Example: area top 0, bottom 767, frame height 400, corner y 600: min(600, 368) = 368, then
  // max(0, 368) = 368, so the window moves up to fit.
  const int top = std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - frameHeight));
  // Placed by its inside: a move before the window is framed puts the title bar above.
  window.setGeometry(QRect(QPoint(corner.x() + frame.left(), top + frame.top()), window.size()));
}

// Esc calls reject; routing it to close() makes it run closeEvent like the Close button.
void CShortcutsDlg::reject() { close(); }

void CShortcutsDlg::closeEvent(QCloseEvent* event) {
  // Restoring here covers every way the window closes, including the title bar.
  useOwnValues();
  for (auto& [entry, window] : exampleWindows_) {
    if (window) window->close();
  }
  event->accept();
}

}  // namespace tolvarin::ui
