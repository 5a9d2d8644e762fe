#pragma once
// The calculator window: a frameless skinned keypad with its display, the paper tape
// window docked below it, the keyboard map and the window's own commands. It owns the
// keystroke engine and the settings for the whole run.
#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/engine.h"
#include "scientific/scientific_keypad.h"
#include "settings/profile_settings.h"
#include "settings/state_file.h"
#include "ui/app/start_switches.h"
#include "ui/financial/calculator_session.h"
#include "ui/financial/user_prompts.h"
#include "ui/keymap/key_map.h"
#include "ui/options/calculator_options.h"
#include "ui/tools/tool_pages_host.h"

class QLayout;
class QMenu;

namespace zentivo::ui {

class CDisplayField;
class CFormulaPanel;
class CKeypad;
class CScientificKeypad;
class CTapeWindow;
class ScientificPanel;
class TapeEdits;
class TapeFiles;
class VoiceReadback;
class WindowEngineHost;
class Voice;
class SkinButton;

enum class KeypadMode { Standard, Scientific };

class CCalculatorWindow : public QWidget, private tools::ToolPagesHost {
  Q_OBJECT
 public:
  explicit CCalculatorWindow(const StartSwitches& switches, QWidget* parent = nullptr);
  ~CCalculatorWindow() override;

  // A keypad button or a mapped key: the window's own keys first, then the engine.
  void pressKey(const QString& operation);
  // One keyboard event; true when the window used it.
  bool handleKeyStroke(const KeyStroke& stroke);

  // Shows the window and the tape (start-up, "&Open Zentivo", a second start).
  void bringForward();
  void openOptions();
  // The "Calculator Function" sheet of the other calculators (`SFUNCTIONS`).
  void openCalculatorFunctions();
  void setStatusBarVisible(bool visible);
  void setTapeFocus(bool onTape);
  void setKeypadMode(KeypadMode mode);
  void setTapeOnly(bool tapeOnly);
  void setAlwaysOnTop(bool onTop);
  bool alwaysOnTop() const { return profile_.alwaysOnTop != 0; }
  // "Always start at login": false (with a message) when it failed.
  bool setStartWithSystem(bool on);
  // Saves every setting and the state file, then ends the program.
  void exitProgram();
  // The program menu's About box, as a modal dialog of the window.
  void showAbout();
  void showProgramMenu();
  void stampDateAndTime();
  void convertCurrency();
  // Save Tape (Ctrl+Shift+S), Open Tape (Ctrl+Shift+O), Export as CSV, the kept tape.
  TapeFiles& tapeFiles() { return *tapeFiles_; }
  // Corrections on the tape: a figure changed, deleted or inserted, undo and redo.
  TapeEdits& tapeEdits() { return *tapeEdits_; }
  // Shift+Insert and the display's "Paste": a number from the clipboard into the entry;
  // false (with a beep) when the clipboard holds no number.
  bool pasteNumber();

  const core::CalculatorEngine& engine() const { return *engine_; }
  const scientific::ScientificKeypad& scientificKeypad() const { return *scientific_; }
  CTapeWindow* tapeWindow() const { return tape_; }
  CFormulaPanel* formulaPanel() const { return formulaPanel_; }
  CKeypad* keypad() const { return keypad_; }
  CScientificKeypad* scientificKeys() const { return scientificKeys_; }
  // The scientific keys' pop-up menus: A (registers), Const and Random (right click).
  QMenu* registerMenu() const;
  QMenu* constantMenu() const;
  QMenu* randomMenu() const;
  // The display's context menu with its "Paste" entry.
  QMenu* displayMenu() const { return displayMenu_; }
  CDisplayField* display() const { return display_; }
  QMenu* programMenu() const { return programMenu_; }
  KeypadMode keypadMode() const { return keypadMode_; }
  bool tapeOnly() const { return tapeOnly_; }
  // True while a modal dialog of the window is open: the keyboard map stays away.
  bool modalOpen() const { return modalDepth_ > 0; }
  // The voice for readback, Ctrl+I, Ctrl+U and "Speak Tape" (the window takes it over);
  // without one nothing is spoken.
  void setVoice(Voice* voice);
  Voice* voice() const;
  // The settings as the options sheet would receive them.
  CalculatorOptions currentOptions() const;
  // The options sheet's "OK" path, also used directly by tests.
  void applyOptions(const CalculatorOptions& options);

  // What Ctrl+J reopens: the options sheet or a calculator screen, whichever was used last.
  void rememberLastScreen(std::function<void()> reopen) { reopenLastScreen_ = std::move(reopen); }

 signals:
  // Exit has begun: settings are about to be written and the windows to close.
  void exitBegun();
  void exitRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // ToolPagesHost: the currency page's way to the display, the tape and the currency list.
  double displayValue() const override;
  void showInDisplay(double value) override;
  void printToTape(const std::vector<std::string>& lines) override;
  settings::StateFile& state() override { return state_; }

  QWidget* buildPanelRow();
  QLayout* buildKeysRow();
  // A scientific key, or one of the window's keys that belong to the scientific block.
  bool runScientificKey(const QString& operation);
  void refreshScientificKeys();
  // The formula panel of the tape window: built with it, shown by the "Formula" key.
  void buildFormulaPanel();
  void runFormula(const QString& formula);
  // Enter, Escape and typing while the panel is shown; nothing when the panel leaves
  // the stroke to the window.
  std::optional<bool> formulaPanelKey(const KeyStroke& stroke);
  void loadSettings();
  core::EngineSettings engineSettings() const;
  void runWindowCommand(WindowCommand command);
  bool runWindowKey(const QString& operation);
  // Ctrl+Z, Ctrl+Shift+Z: undo and redo of the tape's corrections.
  bool undoRedoKey(const KeyStroke& stroke);
  void pressEngineKey(const QString& operation);
  void refresh();
  void dockTape();
  // Moves the window so that it and the docked tape lie on its screen.
  void keepOnScreen();
  // The first show centres the keypad and the tape as one; a window manager that places
  // the keypad by itself is then corrected until the user moves the window.
  void placeAtFirstShow();
  void applyTapeSizeAction(TapeSizeAction action);
  void resizeTapeToStep(int step);
  void showNumLockWarning();
  void copyToClipboard(const QString& text);
  void printTape();
  void fitToContents();
  void applyWindowShape();
  void commitTapeText(const std::string& text);
  // Save Tape and Open Tape of the program menu on the tape field's right-click menu too.
  // Every modal dialog of the window runs through here, so the keyboard map stays away.
  template <typename Dialog>
  int runModal(Dialog& dialog) {
    ++modalDepth_;
    const int result = dialog.exec();
    --modalDepth_;
    return result;
  }

  // Message boxes and readback for the engine; declared first, since the engine keeps it.
  VoiceReadback* readback_ = nullptr;  // a child of the window
  std::unique_ptr<WindowEngineHost> engineHost_;
  std::unique_ptr<core::CalculatorEngine> engine_;
  // Declared after the engine: it removes its hold on the engine's keys when destroyed.
  std::unique_ptr<scientific::ScientificKeypad> scientific_;
  std::unique_ptr<TapeFiles> tapeFiles_;
  std::function<void()> reopenLastScreen_;
  settings::ProfileSettings profile_;
  settings::StateFile state_;
  // The calculators' histories and last inputs (kept in state_'s block) for the run.
  financial::CalculatorSession calculatorSession_{state_.block};
  financial::DialogPrompts calculatorPrompts_;
  StartSwitches switches_;
  KeyMapState keyMapState_;

  CDisplayField* display_ = nullptr;
  CKeypad* keypad_ = nullptr;
  QWidget* body_ = nullptr;           // everything that the tape-only view hides
  QWidget* tapeOnlyGrip_ = nullptr;   // what is left to drag in the tape-only view
  CScientificKeypad* scientificKeys_ = nullptr;
  SkinButton* programMenuButton_ = nullptr;
  SkinButton* keypadSwitch_ = nullptr;
  CTapeWindow* tape_ = nullptr;
  TapeEdits* tapeEdits_ = nullptr;  // a child of the tape window
  CFormulaPanel* formulaPanel_ = nullptr;
  QMenu* programMenu_ = nullptr;
  ScientificPanel* scientificPanel_ = nullptr;  // a child of the window
  QMenu* displayMenu_ = nullptr;

  KeypadMode keypadMode_ = KeypadMode::Standard;
  bool statusBar_ = false;
  bool redHints_ = false;
  bool tapeOnly_ = false;
  bool tapeFocus_ = false;
  int modalDepth_ = 0;
  bool dragging_ = false;
  bool placed_ = false;     // placeAtFirstShow has run
  bool userMoved_ = false;  // the user has taken the window somewhere
  QPoint dragOffset_;
  bool exiting_ = false;
};

}  // namespace zentivo::ui
