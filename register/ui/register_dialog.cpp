#include "register/ui/register_dialog.h"

#include "window_kit/font_scale.h"
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <chrono>
#include <ctime>
#include <utility>

#include "register/clock_text.h"
#include "register/journal.h"
#include "register/register_ini.h"
#include "register/settings_file.h"
#include "register/ui/error_signal.h"
#include "register/ui/message.h"
#include "register/ui/register_look.h"
#include "register/ui/shortcuts_dialog.h"
#include "register/ui/tape_dialog.h"
#include "register/ui/tape_placement.h"
#include "window_kit/qt_text.h"
#include "window_kit/skin/key_painter.h"
#include "window_kit/skin/skin_button.h"

namespace tolvarin::ui {
namespace {

using zentivo::ui::fromView;

constexpr int kKeyWidth = 58;
constexpr int kKeyHeight = 46;
// A `tolvarin keys` run holds the file for a moment; another window holds it for good.
constexpr std::chrono::milliseconds kLockWait{1500};
// How long the register is idle after a receipt before the settings file is written.
constexpr std::chrono::milliseconds kIdleFlush{1000};

std::tm localNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

CRegisterDlg::LockAttempt CRegisterDlg::tryLock(const std::filesystem::path& settingsFile) {
  LockAttempt attempt;
  attempt.lock = lockRegisterFile(settingsFile, kLockWait, &attempt.error);
  return attempt;
}

CRegisterDlg::CRegisterDlg(std::filesystem::path settingsFile, QWidget* parent)
    : CRegisterDlg(settingsFile, tryLock(settingsFile), parent) {}

CRegisterDlg::CRegisterDlg(std::filesystem::path settingsFile, zentivo::settings::FileLock lock, QWidget* parent)
    : CRegisterDlg(settingsFile, LockAttempt{std::move(lock), {}}, parent) {}

CRegisterDlg::CRegisterDlg(const std::filesystem::path& settingsFile, LockAttempt attempt, QWidget* parent)
    : QWidget(parent, Qt::Window),
      settingsFile_(settingsFile),
      lock_(std::move(attempt.lock)),
      engine_(*this, [this](std::string_view text) { return measureText(text); }),
      tape_(new CTapeDlg(this)),
      subtotal_(new QLabel(this)),
      status_(new QLabel(this)),
      clock_(new QTimer(this)),
      flushTimer_(new QTimer(this)),
      sound_(std::make_unique<ErrorSignal>()) {
  setObjectName(QStringLiteral("CRegisterDlg"));
  setWindowTitle(QString::fromLatin1(kKeyPadTitle));

  subtotal_->setObjectName(QStringLiteral("subtotalField"));
  subtotal_->setAccessibleDescription(QStringLiteral("Subtotal"));
  subtotal_->setFont(registerFont(24, 600));
  subtotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  subtotal_->setStyleSheet(fieldStyle(kDisplayBackground));
  subtotal_->setFixedHeight(40);

  status_->setObjectName(QStringLiteral("statusField"));
  status_->setAccessibleName(QStringLiteral("Status"));
  status_->setWordWrap(true);
  status_->setStyleSheet(QStringLiteral("QLabel { color: #7a1010; }"));
  status_->setFixedHeight(2 * status_->fontMetrics().lineSpacing() + 4);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(10);
  layout->addWidget(subtotal_);
  buildKeys();
  layout->addWidget(status_);
  setFixedSize(sizeHint());

  connect(tape_, &CTapeDlg::closeRequested, this, &QWidget::close);
  connect(tape_, &CTapeDlg::placementChanged, this, &CRegisterDlg::placeBelowTape);
  connect(clock_, &QTimer::timeout, this, &CRegisterDlg::tickClock);
  qApp->installEventFilter(this);

  // Without the lock the file is only read: another run is writing it.
  const LoadedRegisterFile loaded = lock_ ? loadAtStart(settingsFile_) : readRegisterFile(settingsFile_);
  loadError_ = lock_ ? loaded.error : std::optional<std::string>(attempt.error);
  showShortcuts_ = loaded.contents.showShortcuts;
  if (const auto ini = readRegisterIni(registerIniPath())) choices_ = registerChoicesFrom(*ini);
  if (lock_) {
    // Totals that could not be read are not written over the file's own.
    recorder_.emplace(RecorderPlaces{settingsFile_, journalPathBeside(settingsFile_), choices_.salesFolder}, loaded);
    startNotices_ = recorder_->takeStartNotices();
  }
  engine_.load(loaded.contents.settings, recorder_ ? recorder_->startTotals() : loaded.contents.totals);
  // The journal keeps each receipt's totals at once; the settings file follows when the
  // register has been idle a moment.
  flushTimer_->setSingleShot(true);
  flushTimer_->setInterval(kIdleFlush);
  connect(flushTimer_, &QTimer::timeout, this, &CRegisterDlg::flushTotals);
  applyTraining();
  subtotal_->setText(fromView(formatAmount(0, loaded.contents.settings.decimals)));
  tickClock();
  engine_.start();
  clock_->start(1000);
}

CRegisterDlg::~CRegisterDlg() { qApp->removeEventFilter(this); }

void CRegisterDlg::buildKeys() {
  auto* grid = new QGridLayout;
  grid->setSpacing(6);
  for (const PadKey& key : padKeys()) {
    auto* button = new zentivo::ui::SkinButton(QString::fromLatin1(key.upFace), QString::fromLatin1(key.caption),
                                               key.style, this);
    const int width = key.columnSpan * zentivo::ui::scaledToFont(kKeyWidth) + (key.columnSpan - 1) * grid->spacing();
    button->setFixedSize(width, zentivo::ui::scaledToFont(kKeyHeight));
    button->setAccessibleName(QString::fromUtf8(key.spokenName));
    if (*key.shortcut != '\0') button->setAccessibleDescription(QStringLiteral("Shortcut: %1").arg(QLatin1String(key.shortcut)));
    grid->addWidget(button, key.row, key.column, 1, key.columnSpan);
    const PadAction action = key.action;
    connect(button, &QAbstractButton::clicked, this, [this, action] { pressAction(action); });
    buttons_.emplace_back(action, button);
  }
  static_cast<QVBoxLayout*>(layout())->addLayout(grid);
}

zentivo::ui::SkinButton* CRegisterDlg::button(const char* upFace) const {
  for (const auto& [action, button] : buttons_) {
    if (button->objectName() == QLatin1String(upFace)) return button;
  }
  return nullptr;
}

void CRegisterDlg::showWindows() {
  // Placed before they are shown, so that the window manager takes the places asked for.
  placeTapeWindow(*tape_, size());
  tape_->show();
  placeBelowTape();
  show();
  // The window manager frames both windows a moment after they are shown, and nothing
  // tells the program when: the pad is placed again until its title bar is known.
  auto* framing = new QTimer(this);
  framing->setInterval(50);
  connect(framing, &QTimer::timeout, this, [this, framing, ticks = 0]() mutable {
    placeBelowTape();
    if (++ticks >= 40 || (!frameMargins(*this).isNull() && !frameMargins(*tape_).isNull())) framing->deleteLater();
  });
  framing->start();
  // Once the event loop runs, so that a quit request during the message ends the program.
  QTimer::singleShot(0, this, [this] {
    if (loadError_) showMessage(*loadError_);
    for (const std::string& notice : std::exchange(startNotices_, {})) showMessage(notice);
    if (showShortcuts_) openShortcuts();
  });
}

void CRegisterDlg::pressAction(const PadAction& action) {
  flashButton(action);
  // The reason shown belongs to the key before; this one gets its own if it is refused.
  status_->clear();
  status_->setAccessibleName(QStringLiteral("Status"));
  if (const auto* key = std::get_if<RegisterKey>(&action)) {
    engine_.press(*key);
    return;
  }
  switch (std::get<PadCommand>(action)) {
    case PadCommand::Clerk: logOnClerk(); break;
    case PadCommand::Settings: openSettings(); break;
    case PadCommand::Help: openShortcuts(); break;
    case PadCommand::Print: printTape(); break;
  }
}

void CRegisterDlg::flashButton(const PadAction& action) {
  for (const auto& [buttonAction, button] : buttons_) {
    if (buttonAction != action || button->isDown()) continue;
    // A key typed on the keyboard shows its pad key going down for a moment.
    button->setDown(true);
    QTimer::singleShot(90, button, [button = button] { button->setDown(false); });
  }
}

bool CRegisterDlg::typedInRegisterWindow(QObject* watched) const {
  const QWidget* window = nullptr;
  if (const auto* widget = qobject_cast<const QWidget*>(watched)) {
    window = widget->window();
  } else if (const auto* handle = qobject_cast<const QWindow*>(watched)) {
    // Keys reach a window's handle before its widgets.
    for (const QWidget* topLevel : QApplication::topLevelWidgets()) {
      if (topLevel->windowHandle() == handle) window = topLevel;
    }
  }
  return window == this || window == tape_;
}

bool CRegisterDlg::eventFilter(QObject* watched, QEvent* event) {
  // An open list (a combo box's, a menu) takes its own keys: Return there picks an entry.
  // A list closes on the key's shortcut check, before the key itself comes: that key is
  // still the list's.
  if (event->type() == QEvent::ShortcutOverride) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (QApplication::activePopupWidget()) {
      keyOfClosingList_ = key;
    } else if (keyOfClosingList_ != key) {
      keyOfClosingList_.reset();  // a new key
    }
    return QWidget::eventFilter(watched, event);
  }
  // The list's key has been delivered everywhere once it is let go.
  if (event->type() == QEvent::KeyRelease) keyOfClosingList_.reset();
  if (event->type() != QEvent::KeyPress || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
    return QWidget::eventFilter(watched, event);
  }
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  if (keyOfClosingList_ == keyEvent->key()) return QWidget::eventFilter(watched, event);
  // Esc in a help window or an open list closes that, not the sale; every other key
  // still goes to the pad.
  if (keyEvent->key() == Qt::Key_Escape && !typedInRegisterWindow(watched)) {
    return QWidget::eventFilter(watched, event);
  }
  const auto action = actionForKeyboard(keyEvent->key(), keyEvent->modifiers());
  if (!action) return QWidget::eventFilter(watched, event);
  if (!keyEvent->isAutoRepeat() || std::holds_alternative<RegisterKey>(*action)) pressAction(*action);
  return true;
}

void CRegisterDlg::tickClock() {
  const std::tm now = localNow();
  engine_.setClock(now);
  tape_->setClock(fromView(clockDateText(now, engine_.settings().dateMode)), fromView(clockTimeText(now)));
}

void CRegisterDlg::saveAtExit() {
  if (saved_) return;
  saved_ = true;
  emit exiting();
  clock_->stop();
  flushTimer_->stop();
  storeTapePlacement(*tape_);
  // Totals that could not be read at start are not written over the file's own.
  if (loadError_ || !recorder_) return;
  if (const auto save = recorder_->saveAtExit(engine_.keptTotals(), showShortcuts_); save.message) {
    qWarning("tolvarin: %s", save.message->c_str());
  }
}

void CRegisterDlg::closeEvent(QCloseEvent* event) {
  for (CShortcutsDlg* window : shortcutsWindows()) window->close();
  saveAtExit();
  event->accept();
  // Ends the loop without asking the other windows again (the tape window defers to this one).
  QApplication::exit(0);
}

void CRegisterDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  zentivo::ui::paintBody(painter, QRectF(rect()), 0);
}

void CRegisterDlg::printLine(std::string_view line) { tape_->printLine(fromView(line)); }

void CRegisterDlg::clearTape() { tape_->clearTape(); }

void CRegisterDlg::setDisplay(std::string_view text) { tape_->setDisplay(fromView(text)); }

void CRegisterDlg::setSubtotal(std::string_view text) { subtotal_->setText(fromView(text)); }

void CRegisterDlg::errorSignal() {
  ++errorSignals_;
  sound_->play();
}

void CRegisterDlg::showRefusalReason(std::string_view reason) {
  status_->setText(fromView(reason));
  // A screen reader reads the reason as the status's name and hears it as an alert.
  status_->setAccessibleName(status_->text().isEmpty() ? QStringLiteral("Status") : status_->text());
  QAccessibleEvent alert(status_, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void CRegisterDlg::setShowShortcutsAtStart(bool show) {
  if (show == showShortcuts_) return;
  showShortcuts_ = show;
  emit showShortcutsAtStartChanged(show);
}

void CRegisterDlg::showMessage(std::string_view text) { showRegisterMessage(this, fromView(text)); }

void CRegisterDlg::receiptFinished(const FinishedReceipt& receipt) {
  if (!recorder_) return;
  // On disk before the next key is taken.
  for (const std::string& message : recorder_->record(receipt, engine_.keptTotals(), showShortcuts_)) {
    showMessage(message);
  }
  if (recorder_->fileBehind()) flushTimer_->start();
}

void CRegisterDlg::flushTotals() {
  if (!recorder_ || saved_) return;
  for (const std::string& message : recorder_->flush(engine_.keptTotals(), showShortcuts_)) showMessage(message);
}

void CRegisterDlg::applyTraining() {
  const bool training = choices_.training || exampleHolds_ > 0;
  engine_.setTraining(training);
  tape_->setTraining(training);
}

void CRegisterDlg::holdExampleTraining(bool hold) {
  exampleHolds_ = std::max(0, exampleHolds_ + (hold ? 1 : -1));
  applyTraining();
}

int CRegisterDlg::measureText(std::string_view text) const {
  return QFontMetrics(font()).horizontalAdvance(fromView(text));
}

}  // namespace tolvarin::ui
