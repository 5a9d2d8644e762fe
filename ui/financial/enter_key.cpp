#include "ui/financial/enter_key.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace zentivo::ui::financial {
namespace {

// Sees the keys the focused widget left to the dialog, before the dialog's own
// default-button handling would press Calculate whatever had the focus.
class EnterKeyFilter final : public QObject {
 public:
  EnterKeyFilter(QDialog* dialog, EnterAction mainAction)
      : QObject(dialog), dialog_(dialog), mainAction_(std::move(mainAction)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != dialog_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    QWidget* focus = dialog_->focusWidget();
    if (auto* button = qobject_cast<QPushButton*>(focus)) {
      if (button->isEnabled() && button->isVisible()) button->click();
      return true;
    }
    if (mainAction_) mainAction_(focus);
    return true;
  }

 private:
  QDialog* dialog_;
  EnterAction mainAction_;
};

}  // namespace

void routeEnterKey(QDialog* dialog, EnterAction mainAction) {
  dialog->installEventFilter(new EnterKeyFilter(dialog, std::move(mainAction)));
}

}  // namespace zentivo::ui::financial
