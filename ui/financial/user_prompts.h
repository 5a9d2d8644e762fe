#pragma once
// The questions the calculator windows put to the user: messages, the replace
// question, the save-file and printer dialogs. Behind one interface so tests can
// answer them without a modal window.
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace zentivo::ui::financial {

enum class ReplaceButtons { YesNo, OkCancel };

class UserPrompts {
 public:
  virtual ~UserPrompts() = default;
  virtual void showMessage(QWidget* parent, const QString& text) = 0;
  // The warning asked before an existing file is replaced; true goes on.
  virtual bool confirmReplace(QWidget* parent, const QString& question, ReplaceButtons buttons) = 0;
  // A save-file dialog with a Qt filter; no value when the user cancels.
  virtual std::optional<QString> chooseSavePath(QWidget* parent, const QString& filter,
                                                const QString& defaultSuffix) = 0;
  // The print dialog; false when the user cancels.
  virtual bool setUpPrinter(QWidget* parent, QPrinter& printer) = 0;
};

// The real dialogs.
class DialogPrompts final : public UserPrompts {
 public:
  void showMessage(QWidget* parent, const QString& text) override;
  bool confirmReplace(QWidget* parent, const QString& question, ReplaceButtons buttons) override;
  std::optional<QString> chooseSavePath(QWidget* parent, const QString& filter, const QString& defaultSuffix) override;
  bool setUpPrinter(QWidget* parent, QPrinter& printer) override;
};

}  // namespace zentivo::ui::financial
