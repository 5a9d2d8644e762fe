#pragma once
// The key pad, "VemoPOS (Point of Sale)": the subtotal field and the skinned keys. It
// owns the engine, the tape window and the register file for the whole run, forwards
// every key to the engine and shows what the engine prints.
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "register/receipt_recorder.h"
#include "register/register_choices.h"
#include "register/register_engine.h"
#include "register/register_file_lock.h"
#include "register/register_sink.h"
#include "register/ui/pad_keys.h"

class QLabel;
class QTimer;

namespace zentivo::ui {
class SkinButton;
}

namespace tolvarin::ui {

class CTapeDlg;
class CShortcutsDlg;
class ErrorSignal;

inline constexpr const char* kKeyPadTitle = "VemoPOS (Point of Sale)";
inline constexpr const char* kAboutEntry = "&About Tolvarin...";
inline constexpr const char* kJournalEntry = "&Journal...";

class CRegisterDlg : public QWidget, private RegisterSink {
  Q_OBJECT
 public:
  // Loads the register file (creating it when missing), prints the clerk line and opens
  // the tape window; the shortcuts window too when the file's flag asks for it.
  explicit CRegisterDlg(std::filesystem::path settingsFile, QWidget* parent = nullptr);
  // The program's start: the lock on the file was taken (and waited for) beforehand.
  CRegisterDlg(std::filesystem::path settingsFile, zentivo::settings::FileLock lock, QWidget* parent = nullptr);
  ~CRegisterDlg() override;

  // Shows the tape window at its stored place (or the first one) and the pad below it.
  void showWindows();

  void pressAction(const PadAction& action);

  // Saves the totals, the shortcuts flag and the tape window's placement, once.
  void saveAtExit();

  RegisterEngine& engine() { return engine_; }
  CTapeDlg* tapeWindow() const { return tape_; }
  QLabel* subtotalField() const { return subtotal_; }
  // The status area below the keys: why the last key was refused, when the register
  // can say; empty otherwise.
  QLabel* statusField() const { return status_; }
  zentivo::ui::SkinButton* button(const char* upFace) const;
  bool showShortcutsAtStart() const { return showShortcuts_; }
  // Any shortcuts window's check box, as last changed; the others follow it.
  void setShowShortcutsAtStart(bool show);
  int errorSignals() const { return errorSignals_; }
  const std::filesystem::path& settingsFile() const { return settingsFile_; }
  // False when another run held the register file at start: nothing is written then.
  bool holdsFile() const { return lock_.has_value(); }
  // The shortcuts windows open now, oldest first.
  std::vector<CShortcutsDlg*> shortcutsWindows() const;

  // The pad's own commands, also reached through their keys.
  void logOnClerk();
  void openSettings();
  CShortcutsDlg* openShortcuts();
  void printTape();
  void showAbout();
  // The journal window, behind the manager password.
  void openJournal();

  // Training (from the settings) and the sales export folder, as tolvarin.ini keeps them.
  const RegisterChoices& choices() const { return choices_; }
  // New choices from the settings dialog: stored in tolvarin.ini and used from now on.
  void applyChoices(const RegisterChoices& choices);
  // While a shortcuts window has the examples' values on, the register trains.
  void holdExampleTraining(bool hold);
  // What records each finished receipt; null when this run does not hold the file.
  ReceiptRecorder* recorder() { return recorder_ ? &*recorder_ : nullptr; }
  // A second start asked for the register: the windows come forward.
  void bringForward();
  // Moves the pad directly below the tape window's frame.
  void placeBelowTape();

 signals:
  // The settings dialog's OK has handed new settings to the engine.
  void settingsConfirmed();
  void showShortcutsAtStartChanged(bool show);
  // The exit has begun (the totals are about to be saved).
  void exiting();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct LockAttempt {
    std::optional<zentivo::settings::FileLock> lock;
    std::string error;  // when there is no lock
  };
  static LockAttempt tryLock(const std::filesystem::path& settingsFile);
  CRegisterDlg(const std::filesystem::path& settingsFile, LockAttempt attempt, QWidget* parent);

  // RegisterSink
  void printLine(std::string_view line) override;
  void clearTape() override;
  void setDisplay(std::string_view text) override;
  void setSubtotal(std::string_view text) override;
  void errorSignal() override;
  void showRefusalReason(std::string_view reason) override;
  void showMessage(std::string_view text) override;
  void receiptFinished(const FinishedReceipt& receipt) override;

  void buildKeys();
  void applyTraining();
  // Writes the settings file once the journal holds newer totals.
  void flushTotals();
  void tickClock();
  // True when the key went to the pad or the tape window (not a help window or a list).
  bool typedInRegisterWindow(QObject* watched) const;
  void flashButton(const PadAction& action);
  int measureText(std::string_view text) const;

  std::filesystem::path settingsFile_;
  std::optional<zentivo::settings::FileLock> lock_;  // held from the load to the last save
  std::optional<std::string> loadError_;
  RegisterEngine engine_;
  CTapeDlg* tape_;
  QLabel* subtotal_;
  QLabel* status_;
  QTimer* clock_;
  QTimer* flushTimer_;
  std::unique_ptr<ErrorSignal> sound_;
  std::vector<std::pair<PadAction, zentivo::ui::SkinButton*>> buttons_;
  std::vector<QPointer<CShortcutsDlg>> shortcuts_;
  bool showShortcuts_ = false;
  bool saved_ = false;
  std::optional<QPoint> requestedPlace_;
  std::optional<int> keyOfClosingList_;  // the key that closed an open list, still on its way  // where placeBelowTape last asked the pad to go
  int errorSignals_ = 0;
  RegisterChoices choices_;
  std::optional<ReceiptRecorder> recorder_;  // only with the lock: one writer of the journal
  std::vector<std::string> startNotices_;
  int exampleHolds_ = 0;
};

}  // namespace tolvarin::ui
