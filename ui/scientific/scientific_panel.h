#pragma once
// The calculator window's scientific block at work: its keys' pop-up menus (A for the
// registers, Const, Random on a right click), SHIFT, and the latched keys and display
// annunciator that show the keypad's angle and exponent modes.
#include <QObject>
#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace zentivo::scientific {
class ScientificKeypad;
}

namespace zentivo::ui {

class CDisplayField;
class CScientificKeypad;

class ScientificPanel : public QObject {
  Q_OBJECT
 public:
  // `press` sends a key as a click would; `changed` redraws the window after a key.
  ScientificPanel(QWidget& owner, scientific::ScientificKeypad& keypad, CScientificKeypad& keys, CDisplayField& display,
                  std::function<void(const QString&)> press, std::function<void()> changed);

  // A scientific key, or one of the window's keys that belong to the scientific block;
  // false for any other.
  bool runKey(const QString& operation);
  // The latched keys and the annunciator after the keypad changed; `shown` when the
  // scientific block is on the window.
  void refresh(bool shown);

  QMenu* registerMenu() const { return registerMenu_; }
  QMenu* constantMenu() const { return constantMenu_; }
  QMenu* randomMenu() const { return randomMenu_; }

 private:
  void popUpBelowKey(QMenu* menu, const QString& operation);

  QWidget& owner_;
  scientific::ScientificKeypad& keypad_;
  CScientificKeypad& keys_;
  CDisplayField& display_;
  std::function<void()> changed_;
  QMenu* registerMenu_;
  QMenu* constantMenu_;
  QMenu* randomMenu_;
};

}  // namespace zentivo::ui
