// The calculator window's keys: buttons, the keyboard map and the window commands.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QMessageBox>
#include <cstdio>
#include <ctime>

#include "core/pasted_number.h"
#include "ui/tape/speak_tape_button.h"
#include "ui/app/companions.h"
#include "ui/app/message_box.h"
#include "ui/financial/calculator_function_sheet.h"
#include "ui/financial/calculator_launch.h"
#include "ui/formula/formula_panel_widget.h"
#include "ui/calculator_window.h"
#include "ui/keypad/keypad_widget.h"
#include "ui/options/info_dialogs.h"
#include "ui/scientific/scientific_layout.h"
#include "ui/tape/tape_edits.h"
#include "ui/tape/tape_files.h"
#include "ui/voice/voice_readback.h"
#include "ui/tape/tape_printing.h"
#include "ui/tape/tape_window.h"
#include "ui/tools/tool_pages.h"

namespace zentivo::ui {
namespace {

inline constexpr const char* kNumLockTitle = "Press the NUM LOCK key......";
inline constexpr const char* kNumLockText =
    "Press the NUM LOCK key!!!\n\nYour keypad is set up for editing functions right now. Press the NUM LOCK key "
    "so that when you press a number, a number will be sent to the computer.";
inline constexpr const char* kDateStampFormat = "%B, %d, %Y   %H: %M";
inline constexpr const char* kNoCurrencyText =
    "No default currency is chosen.\n\nChoose one on the \"Currency...\" page of the \"Calculator Function\" "
    "sheet (the Functions button), then press Ctrl+U again.";

std::string formatFixed2(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

// A widget the user types text into: the formula box, the tape, a dialog's field.
bool isEditableText(const QWidget* widget) {
  if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return !line->isReadOnly();
  if (const auto* text = qobject_cast<const QTextEdit*>(widget)) return !text->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) return !spin->isReadOnly();
  return false;
}

std::string localTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[128];
  std::strftime(buffer, sizeof buffer, kDateStampFormat, &local);
  return buffer;
}

}  // namespace

void CCalculatorWindow::pressKey(const QString& operation) {
  if (runWindowKey(operation) || runScientificKey(operation)) return;
  pressEngineKey(operation);
}

void CCalculatorWindow::pressEngineKey(const QString& operation) {
  const auto key = core::keyFromName(operation.toStdString());
  if (!key) return;
  engine_->press(*key);
  refresh();
}

bool CCalculatorWindow::runWindowKey(const QString& operation) {
  if (operation == QLatin1String("CPRES")) {
    copyToClipboard(QString::fromStdString(engine_->copyDisplay()));
  } else if (operation == QLatin1String("CPALL")) {
    copyToClipboard(tape_->tapeFieldText());
  } else if (operation == QLatin1String("PRN")) {
    printTape();
  } else if (operation == QLatin1String("SOPTION")) {
    openOptions();
  } else if (operation == QLatin1String("SFUNCTIONS")) {
    openCalculatorFunctions();
  } else if (operation == QLatin1String("SHELP")) {
    openHelp(this);
  } else if (operation == QLatin1String("?")) {
    redHints_ = false;
    keypad_->setRedHintsVisible(false);
    ++modalDepth_;
    showInfoDialog(this, InfoTopic::CostSellMargin);
    --modalDepth_;
  } else if (operation == QLatin1String(kFormulaOperation)) {
    formulaPanel_->formulaKey();
  } else if (operation == QLatin1String("Scientific") || operation == QLatin1String("Standard")) {
    setKeypadMode(keypadMode_ == KeypadMode::Standard ? KeypadMode::Scientific : KeypadMode::Standard);
  } else {
    return false;
  }
  return true;
}

bool CCalculatorWindow::handleKeyStroke(const KeyStroke& stroke) {
  if (modalOpen()) return false;
  if (const auto used = formulaPanelKey(stroke)) return *used;
  // Escape on the tape gives the keys back to the keypad.
  if (tapeFocus_ && stroke.key == Qt::Key_Escape && (stroke.modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (!stroke.release) setTapeFocus(false);
    return true;
  }
  // While the tape has the keyboard, typing goes into it; only the Ctrl shortcuts act.
  if (tapeFocus_ && !isWindowShortcut(stroke) && stroke.key != Qt::Key_Print) return false;
  const KeyAction action =
      mapKey(stroke, static_cast<ExternalKeypad>(std::clamp(profile_.keypadModel, 0, 2)), keyMapState_);
  switch (action.command) {
    case WindowCommand::None:
      return false;
    case WindowCommand::EngineKeys:
      for (const QString& operation : action.keys) pressKey(operation);
      return true;
    default:
      runWindowCommand(action.command);
      return true;
  }
}

void CCalculatorWindow::runWindowCommand(WindowCommand command) {
  switch (command) {
    case WindowCommand::Escape:
      pressEngineKey(QStringLiteral("ESC"));
      if (tapeOnly_) setTapeOnly(false);
      break;
    case WindowCommand::PrintTape: printTape(); break;
    case WindowCommand::Help: openHelp(this); break;
    case WindowCommand::FloatingDecimals: {
      // Floating until the program ends or the options sheet sets a precision again.
      profile_.decimal = 0;
      engine_->setSettings(engineSettings());
      refresh();
      break;
    }
    case WindowCommand::OpenOptions: openOptions(); break;
    case WindowCommand::DateStamp: stampDateAndTime(); break;
    case WindowCommand::ReopenLastScreen:
      // On a fresh start nothing was used yet: the sheet of calculators opens.
      if (reopenLastScreen_) {
        reopenLastScreen_();
      } else {
        openCalculatorFunctions();
      }
      break;
    case WindowCommand::ToggleScientific: pressKey(QStringLiteral("Scientific")); break;
    case WindowCommand::FormulaPanel: pressKey(QStringLiteral("FORMULA")); break;
    case WindowCommand::SpeakTape: tape_->speakTapeButton()->click(); break;
    case WindowCommand::ProgramMenu: showProgramMenu(); break;
    case WindowCommand::ToggleStatusBar: setStatusBarVisible(!statusBar_); break;
    case WindowCommand::ToggleTapeFocus: setTapeFocus(!tapeFocus_); break;
    case WindowCommand::Currency: convertCurrency(); break;
    case WindowCommand::ToggleVoice:
      profile_.readBack = profile_.readBack != 0 ? 0 : 1;
      engine_->setSettings(engineSettings());
      refresh();
      break;
    case WindowCommand::NumLockWarning: showNumLockWarning(); break;
    case WindowCommand::Paste: pasteNumber(); break;
    case WindowCommand::SaveTape: tapeFiles_->save(); break;
    case WindowCommand::OpenTape: tapeFiles_->open(); break;
    case WindowCommand::None:
    case WindowCommand::EngineKeys:
    case WindowCommand::Swallow:
      break;
  }
}

bool CCalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::KeyPress;
  if (!press && event->type() != QEvent::KeyRelease) return QWidget::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || (widget->window() != this && widget->window() != tape_)) return false;
  const auto* keyEvent = static_cast<QKeyEvent*>(event);
  if (keyEvent->isAutoRepeat() && keyEvent->key() == Qt::Key_Shift) return false;
  // The figure typed into the tape's line editor is the editor's.
  if (widget->objectName() == QLatin1String(kTapeLineEditorName)) return false;
  const KeyStroke stroke{keyEvent->key(), keyEvent->modifiers(), !press};
  // In the tape field too; another text box keeps its own undo.
  const bool tapeOrKeypad = widget == tape_->tapeField() || !isEditableText(widget);
  if (press && !modalOpen() && tapeOrKeypad && undoRedoKey(stroke)) return true;
  // A text box keeps its editing keys; the key map is for the keypad.
  if (isEditableText(widget) && isTextEditingKey(stroke)) return false;
  return handleKeyStroke(stroke);
}

bool CCalculatorWindow::undoRedoKey(const KeyStroke& stroke) {
  // Ctrl+Z and Ctrl+Shift+Z take back the tape's corrections; with none, the keys stay
  // the text field's own.
  const Qt::KeyboardModifiers modifiers = stroke.modifiers & ~Qt::KeypadModifier;
  if (stroke.key != Qt::Key_Z || (modifiers & Qt::ControlModifier) == 0) return false;
  if ((modifiers & Qt::ShiftModifier) != 0) return tapeEdits_->redo();
  return tapeEdits_->undo();
}

void CCalculatorWindow::openCalculatorFunctions() {
  financial::CCalculatorFunctionSheet sheet(
      calculatorSession_, calculatorPrompts_,
      [this](QTabWidget* pages) { tools::addToolPages(pages, calculatorSession_, *this, calculatorPrompts_); }, this);
  runModal(sheet);
  // Ctrl+J brings back the dialog used last, whatever its page, or this sheet
  // when none was opened.
  if (!calculatorSession_.reopenLast) {
    rememberLastScreen([this] { openCalculatorFunctions(); });
  } else {
    rememberLastScreen([this] {
      if (!calculatorSession_.reopenLast) return;
      const auto reopen = calculatorSession_.reopenLast;
      ++modalDepth_;
      reopen(this, calculatorPrompts_);
      --modalDepth_;
    });
  }
  setTapeFocus(tapeFocus_);
}

void CCalculatorWindow::setStatusBarVisible(bool visible) {
  statusBar_ = visible;
  profile_.displayStatus = visible ? 1 : 0;
  tape_->setStatusVisible(visible);
  refresh();
}

void CCalculatorWindow::setTapeFocus(bool onTape) {
  tapeFocus_ = onTape;
  if (onTape) {
    tape_->activateWindow();
    tape_->tapeField()->setFocus(Qt::ShortcutFocusReason);
  } else {
    activateWindow();
    setFocus(Qt::ShortcutFocusReason);
  }
}

void CCalculatorWindow::copyToClipboard(const QString& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

bool CCalculatorWindow::pasteNumber() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const auto entry =
      core::pastedEntryText(clipboard != nullptr ? clipboard->text().toStdString() : std::string());
  if (!entry) {
    QApplication::beep();
    return false;
  }
  engine_->enterTypedNumber(*entry);
  refresh();
  return true;
}

void CCalculatorWindow::printTape() {
  ++modalDepth_;
  printTapeWithDialog(this, tape_->tapeFieldText());
  --modalDepth_;
}

void CCalculatorWindow::showNumLockWarning() {
  QApplication::beep();
  QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kNumLockTitle), QString::fromLatin1(kNumLockText),
                  QMessageBox::Ok, this);
  runModal(box);
}

void CCalculatorWindow::commitTapeText(const std::string& text) {
  engine_->tape().commitLine({std::nullopt, text, false, true}, engine_->tapeContext());
}

void CCalculatorWindow::stampDateAndTime() {
  const std::string stamp = localTimeStamp();
  commitTapeText({});
  commitTapeText(stamp);
  commitTapeText({});
  readback_->speakNumber(stamp);  // spoken whatever the readback setting
  refresh();
}

void CCalculatorWindow::convertCurrency() {
  if (state_.defaultCurrencyName.empty()) {
    // Nothing to convert with: say where a currency is chosen instead of printing 0.00.
    ui::showMessage(this, QString::fromLatin1(kNoCurrencyText));
    return;
  }
  engine_->press(core::Key::MUL);  // completes a pending calculation first
  const std::string valueText = formatFixed2(engine_->accumulator());
  const std::string& rateText = state_.defaultCurrencyRate;
  const double product = std::strtod(valueText.c_str(), nullptr) * std::strtod(rateText.c_str(), nullptr);
  const std::string productText = formatFixed2(product);

  const std::string heading = "Currency conversion:";
  const std::string conversion = state_.defaultCurrencyName + "  " + valueText + " * " + rateText;
  const std::string result = " = " + productText;
  for (const std::string& line : {heading, conversion, result}) {
    commitTapeText(line);
    readback_->speakNumber(line);
  }
  commitTapeText({});
  commitTapeText({});
  engine_->setEntryValue(product, true);
  refresh();
}

}  // namespace zentivo::ui
