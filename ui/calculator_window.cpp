/*
 * Builds and runs the frameless calculator window: it loads the settings, makes the engine with
 * its host and the scientific keypad, and lays out the panel row, display and keys above a
 * separately shown tape window. The construction order matters: readback_ must exist before
 * loadSettings sets its language, profile_ must be loaded before engineSettings() feeds the
 * engine, and scientificKeys_ must exist before the ScientificPanel uses it. Afterwards, moves,
 * resizes, mode switches and the tape-only view all end in keepOnScreen or dockTape, so the tape
 * stays under or beside the keypad. exitProgram writes the profile, the kept tape and the state
 * file once, then asks for the program to end.
 */
#include "ui/calculator_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "core/engine_settings_from_profile.h"
#include "settings/autostart.h"
#include "settings/calculator_settings.h"
#include "settings/settings_files.h"
#include "ui/app/about_box.h"
#include "ui/app/companions.h"
#include "ui/app/message_box.h"
#include "ui/keypad/key_names.h"
#include "ui/app/program_icon.h"
#include "ui/program_menu.h"
#include "ui/app/screen_fit.h"
#include "ui/keypad/display_field.h"
#include "ui/keypad/keypad_layout.h"
#include "ui/keypad/keypad_widget.h"
#include "ui/scientific/scientific_keypad_widget.h"
#include "window_kit/skin/key_painter.h"
#include "window_kit/skin/skin_button.h"
#include "ui/tape/speak_tape_button.h"
#include "ui/scientific/scientific_panel.h"
#include "ui/tape/tape_edits.h"
#include "ui/tape/tape_files.h"
#include "ui/voice/voice_readback.h"
#include "ui/window_engine_host.h"
#include "ui/tape/tape_window.h"

namespace zentivo::ui {
namespace {

// The corner ellipse of the scientific keypad's rounded window.
constexpr int kScientificCornerRadius = 9;
constexpr int kBodyMargin = 10;
constexpr int kTapeStartHeight = 320;

// Works depth-first, so inner layouts drop their cached sizes before the outer one does; only
// items that are themselves layouts are followed, not widgets with layouts of their own.
void invalidateLayoutTree(QLayout& layout) {
  for (int i = 0; i < layout.count(); ++i)
    if (QLayout* inner = layout.itemAt(i)->layout()) invalidateLayoutTree(*inner);
  layout.invalidate();
}

}  // namespace

CCalculatorWindow::CCalculatorWindow(const StartSwitches& switches, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), switches_(switches) {
  setObjectName(QStringLiteral("CCalculatorWindow"));
  setWindowTitle(QStringLiteral("Zentivo - Ostrel Co."));
  setWindowIcon(programIcon());
  setFocusPolicy(Qt::StrongFocus);

  const auto runDialog = [this](QDialog& dialog) { return runModal(dialog); };
  readback_ = new VoiceReadback(*this, runDialog, [this] { return modalOpen(); });
  // The status callback checks tape_ because the tape window is only created further down, and the
  // engine may report status before then.
  engineHost_ = std::make_unique<WindowEngineHost>(*this, runDialog, *readback_, [this] {
    if (tape_ != nullptr) tape_->setStatusText(QString::fromStdString(engine_->statusLine()));
  });
  loadSettings();
  engine_ = std::make_unique<core::CalculatorEngine>(*engineHost_, engineSettings());
  scientific_ = std::make_unique<scientific::ScientificKeypad>(*engine_, *engineHost_);

  auto* root = new QVBoxLayout(this);
  root->setSizeConstraint(QLayout::SetFixedSize);  // the window always fits its keypad
  root->setContentsMargins(kBodyMargin, kBodyMargin, kBodyMargin, kBodyMargin);
  root->setSpacing(8);

  // The grip passes mouse presses through to the window, so mousePressEvent can drag the window by
  // it in the tape-only view.
  tapeOnlyGrip_ = new QLabel(QStringLiteral("Zentivo tape  \u2013  Esc shows the keypad"), this);
  tapeOnlyGrip_->setObjectName(QStringLiteral("tapeOnlyGrip"));
  tapeOnlyGrip_->setStyleSheet(QStringLiteral("color: #d8d4c6; font: 11px 'DejaVu Sans';"));
  tapeOnlyGrip_->setAttribute(Qt::WA_TransparentForMouseEvents);
  tapeOnlyGrip_->hide();
  root->addWidget(tapeOnlyGrip_);

  body_ = new QWidget(this);
  auto* bodyLayout = new QVBoxLayout(body_);
  bodyLayout->setContentsMargins(0, 0, 0, 0);
  bodyLayout->setSpacing(8);
  bodyLayout->addWidget(buildPanelRow());
  display_ = new CDisplayField(body_);
  bodyLayout->addWidget(display_);
  bodyLayout->addLayout(buildKeysRow());
  root->addWidget(body_);

  programMenu_ = createProgramMenu(*this);
  // Needs scientificKeys_, which buildKeysRow (just above) must already have set.
  scientificPanel_ = new ScientificPanel(*this, *scientific_, *scientificKeys_, *display_,
                                         [this](const QString& operation) { pressKey(operation); }, [this] { refresh(); });
  displayMenu_ = new QMenu(this);
  displayMenu_->setObjectName(QStringLiteral("displayMenu"));
  displayMenu_->addAction(QStringLiteral("Paste"), this, [this] { pasteNumber(); });

  tape_ = new CTapeWindow(this);
  tape_->setLargeDisplayVisible(profile_.largeDisplay != 0);
  // adjustSize settles the keypad's width first, so the tape starts exactly as wide as the keypad
  // and kTapeStartHeight tall.
  adjustSize();
  tape_->resize(width(), kTapeStartHeight);
  connect(tape_, &CTapeWindow::tapeFieldClicked, this, [this] { tapeFocus_ = true; });
  connect(tape_->speakTapeButton(), &SpeakTapeButton::cannotRead, this,
          [this](const QString& reason) { engineHost_->showMessage(reason.toStdString()); });
  // Comes after tape_ exists, because the formula panel is a child of the tape window.
  buildFormulaPanel();

  // Every stored option comes back as it was left.
  keypad_->setSpecialKeysHidden(profile_.hideSpecialButtons != 0);
  redHints_ = profile_.displayRedHint != 0;
  // Red hints show only when the option is on and the special keys are not hidden.
  keypad_->setRedHintsVisible(redHints_ && profile_.hideSpecialButtons == 0);
  statusBar_ = profile_.displayStatus != 0;
  tape_->setStatusVisible(statusBar_);
  setWindowFlag(Qt::WindowStaysOnTopHint, profile_.alwaysOnTop != 0);
  // Every event in the application passes through eventFilter; the destructor removes the filter
  // again.
  qApp->installEventFilter(this);
  refresh();
  tapeEdits_ = new TapeEdits(*tape_, *engine_, [this] { refresh(); },
                             [this](const QString& text) { engineHost_->showMessage(text.toStdString()); });
  tapeFiles_ = std::make_unique<TapeFiles>(*tape_, *this, runDialog);
  // The Save and Open Tape actions are looked up in the program menu by object name, so the tape
  // field's menu reuses the same actions.
  tapeFiles_->addToTapeMenu(programMenu_->findChild<QAction*>(QString::fromLatin1(kSaveTapeAction)),
                            programMenu_->findChild<QAction*>(QString::fromLatin1(kOpenTapeAction)),
                            [this](QMenu& menu, int fieldLine) { tapeEdits_->addToMenu(menu, fieldLine); });
  tapeFiles_->setCorrectionNotes([this] { return tapeEdits_->correctionNotes(); });
  tapeFiles_->setRunKeys([this] { return tapeEdits_->runToKeep(); },
                         [this](const std::filesystem::path& path, const std::string& text, int firstLine) {
                           return tapeEdits_->addOpenedRun(path, text, firstLine);
                         });
  // A kept file left from before stays unread while the option is off.
  if (profile_.keepTape != 0) tapeFiles_->showKept();
  // Runs last because setTapeOnly resizes and repositions the window, and that needs the tape, the
  // formula panel and the layout to exist.
  if (profile_.tapeOnly != 0) setTapeOnly(true);
}

CCalculatorWindow::~CCalculatorWindow() { qApp->removeEventFilter(this); }

// Each panel key's stretch equals its label length, so a six-letter label gets twice the spare
// width of a three-letter one.
QWidget* CCalculatorWindow::buildPanelRow() {
  auto* row = new QWidget(body_);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  for (const KeySpec& key : panelKeys()) {
    auto* button = new SkinButton(QString::fromLatin1(key.resource), QString::fromLatin1(key.label), row);
    button->setFixedHeight(22);
    button->setMinimumWidth(30);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const QString operation = QString::fromLatin1(key.operation);
    nameKey(button, operation);
    connect(button, &SkinButton::clicked, this, [this, operation] { pressKey(operation); });
    // Remembered so setKeypadMode can relabel this key to offer the other mode.
    if (operation == QLatin1String("Scientific")) keypadSwitch_ = button;
    layout->addWidget(button, QString::fromLatin1(key.label).size());
  }
  auto* info = new SkinButton(QStringLiteral("?"), QStringLiteral("?"), row);
  info->setFixedSize(22, 22);
  nameKey(info, QStringLiteral("?"));
  connect(info, &SkinButton::clicked, this, [this] { pressKey(QStringLiteral("?")); });
  layout->addWidget(info);
  // Our frame has no caption: the menu and minimise buttons stand in for it.
  auto* menu = new SkinButton(QStringLiteral("MENU"), QStringLiteral("\u2261"), row);
  menu->setObjectName(QStringLiteral("MENU"));
  menu->setFixedSize(22, 22);
  nameKey(menu, QStringLiteral("MENU"));
  programMenuButton_ = menu;
  connect(menu, &SkinButton::clicked, this, &CCalculatorWindow::showProgramMenu);
  layout->addWidget(menu);
  auto* minimise = new SkinButton(QStringLiteral("MINIMIZE"), QStringLiteral("\u2013"), row);
  minimise->setFixedSize(22, 22);
  nameKey(minimise, QStringLiteral("MINIMIZE"));
  connect(minimise, &SkinButton::clicked, this, &QWidget::showMinimized);
  layout->addWidget(minimise);
  return row;
}

void CCalculatorWindow::loadSettings() {
  // A settings file too large to read is said once the window is up; the defaults serve.
  for (const std::string& problem : settings::settingsFileProblems()) {
    // The zero-delay timer defers each message box until the event loop runs, so none opens while
    // the window is still being constructed.
    QTimer::singleShot(0, this, [this, text = QString::fromStdString(problem)] { ui::showMessage(this, text); });
  }
  profile_ = settings::loadProfile();
  const settings::CalculatorSettings calculator = settings::loadCalculatorSettings();
  readback_->setLanguage(calculator.speakLanguage);
  state_ = settings::loadStateFile(settings::stateFilePath());
}

core::EngineSettings CCalculatorWindow::engineSettings() const { return core::engineSettingsFromProfile(profile_); }

// Copies the engine's display, memory indicator, tape text and status into the display field and
// the tape window; called after each engine change.
void CCalculatorWindow::refresh() {
  const QString displayText = QString::fromStdString(engine_->display());
  display_->setText(displayText);
  display_->setMemory(QString::fromStdString(engine_->memoryIndicator()),
                      QString::fromStdString(engine_->memoryWindowText()));
  tape_->setDisplayText(displayText);
  tape_->showEngineTape(QString::fromStdString(engine_->tape().text()));
  tape_->setStatusText(QString::fromStdString(engine_->statusLine()));
  refreshScientificKeys();
  // The reminder's third answer switches the engine back to "Calculator".
  profile_.emulation = static_cast<int>(engine_->settings().emulation);
}

void CCalculatorWindow::bringForward() {
  // showNormal comes first because a minimised window would ignore show and raise; the tape is
  // raised after the keypad so it is not left behind.
  if (isMinimized()) showNormal();
  placeAtFirstShow();
  show();
  raise();
  activateWindow();
  keepOnScreen();
  tape_->show();
  tape_->raise();
}

void CCalculatorWindow::dockTape() {
  if (tape_ == nullptr) return;
  const QRect frame = frameGeometry();
  const QSize tapeFrame = tape_->frameGeometry().size();
  const QScreen* screen = this->screen();
  // With no screen the tape is centred under the keypad: a keypad frame at x 100 that is 300 wide
  // and a tape 200 wide give the tape x 150, one pixel below the frame.
  if (screen == nullptr) return tape_->move(frame.x() + (frame.width() - tape_->width()) / 2, frame.bottom() + 1);
  // Below the keypad, kept from hanging off the side; beside it when the pair is taller
  // than the screen (large scale), no taller than the screen.
  const QRect docked = dockedTape(frame, tapeFrame, screen->availableGeometry());
  // Only the difference between the frame sizes is applied to the widget size, so the frame
  // decorations are kept: a tape frame 700 tall docked at 600 shrinks the tape by 100.
  if (docked.size() != tapeFrame) tape_->resize(tape_->size() - (tapeFrame - docked.size()));
  tape_->move(docked.topLeft());
}

void CCalculatorWindow::keepOnScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr || tape_ == nullptr) return;
  const QRect frame = frameGeometry();
  const QSize tapeFrame = tape_->frameGeometry().size();
  // The pair one above the other when it fits; otherwise the keypad alone, the tape beside it.
  const QRect both = tapeFitsBelow(frame.size(), tapeFrame, screen->availableGeometry())
                         ? frame.united(QRect(QPoint(frame.x(), frame.bottom() + 1), tapeFrame))
                         : frame;
  // Only the keypad is moved; the shift that brings the whole pair onto the screen is applied to
  // it, and dockTape then places the tape relative to it.
  const QPoint shift = keptOnScreen(both, screen->availableGeometry()) - both.topLeft();
  if (!shift.isNull()) move(pos() + shift);
  dockTape();
}

void CCalculatorWindow::placeAtFirstShow() {
  if (placed_) return;
  // placed_ is set before the screen check, so a first show without a screen also counts as placed
  // and is not retried.
  placed_ = true;
  const QScreen* screen = this->screen();
  if (screen == nullptr || tape_ == nullptr) return;
  // A window never moved has no place of its own, and the window manager would place the
  // keypad alone with the tape hanging below the screen.
  if (!testAttribute(Qt::WA_Moved)) {
    const QRect available = screen->availableGeometry();
    const QSize keypad = frameGeometry().size();
    const QSize tape = tape_->frameGeometry().size();
    if (tapeFitsBelow(keypad, tape, available)) {
      move(centredPair(keypad, tape, available));
    } else {
      // Side by side, the pair centred.
      const QSize pair(keypad.width() + tape.width(), std::max(keypad.height(), std::min(tape.height(), available.height())));
      // Only the keypad is placed, at the left of the centred pair; dockTape then puts the tape
      // beside it.
      move(keptOnScreen(QRect(available.x() + (available.width() - pair.width()) / 2,
                              available.y() + (available.height() - pair.height()) / 2, keypad.width(), keypad.height()),
                        available));
    }
  }
  // Placed anyway by some window managers once shown, and framed a moment later, with
  // nothing to tell the program when: the pair is kept on the screen for a while.
  auto* settling = new QTimer(this);
  settling->setInterval(50);
  connect(settling, &QTimer::timeout, this, [this, settling, ticks = 0]() mutable {
    if (!userMoved_ && isVisible()) keepOnScreen();
    if (++ticks >= 40 || userMoved_) settling->deleteLater();
  });
  settling->start();
}

void CCalculatorWindow::setKeypadMode(KeypadMode mode) {
  keypadMode_ = mode;
  const bool scientific = mode == KeypadMode::Scientific;
  scientificKeys_->setVisible(scientific);
  if (keypadSwitch_ != nullptr) {
    // The switch always offers the mode that is not active: in Scientific mode it is named
    // "Standard" and reads "Std".
    keypadSwitch_->setObjectName(scientific ? QStringLiteral("Standard") : QStringLiteral("Scientific"));
    keypadSwitch_->setText(scientific ? QStringLiteral("Std") : QStringLiteral("Sci"));
    nameKey(keypadSwitch_, keypadSwitch_->objectName());
  }
  // The window is sized before it is shaped and kept on screen, so that the mask and the position
  // use the new size.
  refreshScientificKeys();
  fitToContents();
  applyWindowShape();
  keepOnScreen();
}

void CCalculatorWindow::fitToContents() {
  // The fixed size follows the layout only once it is recomputed; a block just shown or
  // hidden must count before the window is shaped and the tape docked.
  invalidateLayoutTree(*body_->layout());
  body_->updateGeometry();
  layout()->invalidate();
  layout()->activate();
  adjustSize();
}

void CCalculatorWindow::applyWindowShape() {
  if (keypadMode_ == KeypadMode::Scientific) {
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(rect()), kScientificCornerRadius, kScientificCornerRadius);
    // The mask comes from the rounded path's polygon, so the corners outside the ellipse are cut
    // from the window; in Standard mode the mask is removed and the window is a plain rectangle.
    setMask(QRegion(rounded.toFillPolygon().toPolygon()));
  } else {
    clearMask();
  }
  update();
}

void CCalculatorWindow::setTapeOnly(bool tapeOnly) {
  tapeOnly_ = tapeOnly;
  profile_.tapeOnly = tapeOnly ? 1 : 0;
  // The body is disabled as well as hidden, so its keys cannot take input; profile_ records the
  // view so that exitProgram saves it.
  body_->setEnabled(!tapeOnly);
  body_->setVisible(!tapeOnly);
  tapeOnlyGrip_->setVisible(tapeOnly);
  fitToContents();
  applyWindowShape();
  keepOnScreen();
}

void CCalculatorWindow::setAlwaysOnTop(bool onTop) {
  profile_.alwaysOnTop = onTop ? 1 : 0;
  // This option is saved at once, not only at exit; visibility is read before the flag change,
  // because changing the flag hides the window.
  settings::saveAlwaysOnTop(profile_.alwaysOnTop);
  const bool wasVisible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop);  // hides the window; show it again
  if (wasVisible) bringForward();
}

void CCalculatorWindow::exitProgram() {
  // exiting_ makes a second call, such as closeEvent after Exit, do nothing.
  if (exiting_) return;
  exiting_ = true;
  emit exitBegun();
  settings::saveProfileAtExit(profile_);
  if (profile_.keepTape != 0) tapeFiles_->keepAtExit();
  // A failed state save is shown, but exit still goes on to hide the windows and emit
  // exitRequested.
  if (const auto error = settings::saveStateFile(settings::stateFilePath(), state_))
    ui::showMessage(this, QString::fromStdString(*error));
  tape_->hide();
  hide();
  emit exitRequested();
}

void CCalculatorWindow::showAbout() {
  // Raises modalDepth_ around the About box, as runModal does, so modalOpen() is true while it is
  // open.
  ++modalDepth_;
  showAboutBox(this);
  --modalDepth_;
}

void CCalculatorWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The paint radius follows the mask's corners in Scientific mode (9) and is 3 otherwise.
  const qreal radius = keypadMode_ == KeypadMode::Scientific ? kScientificCornerRadius : 3;
  paintBody(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius);
}

void CCalculatorWindow::mousePressEvent(QMouseEvent* event) {
  // Other buttons go to QWidget; a left press also takes the keys from the tape and ends the
  // settling timer through userMoved_.
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  setTapeFocus(false);
  userMoved_ = true;
  // A click anywhere on the body drags the window, as a caption would.
  if (windowHandle() != nullptr && windowHandle()->startSystemMove()) return;
  dragging_ = true;
  dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void CCalculatorWindow::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) move(event->globalPosition().toPoint() - dragOffset_);
}

void CCalculatorWindow::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void CCalculatorWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Each move, whether dragged, by the system or by keepOnScreen, brings the tape along.
  dockTape();
}

void CCalculatorWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The mask is rebuilt on each resize, since it is computed from rect().
  applyWindowShape();
  dockTape();
}

void CCalculatorWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // The tape goes and comes back with the keypad.
  if (isMinimized()) {
    // Only window-state changes matter: the tape hides while the keypad is minimised and is docked
    // again before it reappears.
    tape_->hide();
  } else if (isVisible()) {
    dockTape();
    tape_->show();
  }
}

void CCalculatorWindow::closeEvent(QCloseEvent* event) {
  // Closing the frameless window from the desktop is the same as Exit.
  exitProgram();
  // The close is accepted even when exit has already begun, since exitProgram then returns at
  // once.
  event->accept();
}

void CCalculatorWindow::showProgramMenu() {
  // The menu opens below the button's bottom-left corner.
  programMenu_->popup(programMenuButton_->mapToGlobal(QPoint(0, programMenuButton_->height())));
}

void CCalculatorWindow::contextMenuEvent(QContextMenuEvent* event) {
  // On the display the right click offers "Paste"; elsewhere it chooses the ran key's
  // range. The program menu has its own button.
  const bool onDisplay =
      display_->isVisible() && display_->rect().contains(display_->mapFromGlobal(event->globalPos()));
  (onDisplay ? displayMenu_ : scientificPanel_->randomMenu())->popup(event->globalPos());
}

}  // namespace zentivo::ui

namespace zentivo::ui {

bool CCalculatorWindow::setStartWithSystem(bool on) {
  // On failure the error text is shown and false is returned, so the caller can reset its check
  // mark.
  const auto error = settings::setAutostart(on, zentivoCommandPath().toStdString());
  if (!error) return true;
  ui::showMessage(this, QString::fromStdString(*error));
  return false;
}

}  // namespace zentivo::ui
