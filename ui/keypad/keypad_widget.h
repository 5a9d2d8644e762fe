#pragma once
// The keypad of the standard calculator: the three cost / sell / margin pairs with
// their "1.", "2.", "3=" labels and red hints, then the main block of keys. Every
// click is reported as the key operation of the button.
#include <QList>
#include <QWidget>

class QLabel;

namespace zentivo::ui {

class SkinButton;

class CKeypad : public QWidget {
  Q_OBJECT
 public:
  explicit CKeypad(QWidget* parent = nullptr);

  void setSpecialKeysHidden(bool hidden);
  void setRedHintsVisible(bool visible);
  bool specialKeysVisible() const;
  bool redHintsVisible() const;

  // The button sending `operation` ("MAR1", "ADD", ...).
  SkinButton* buttonFor(const QString& operation) const;

 signals:
  void keyClicked(const QString& operation);

 private:
  SkinButton* makeButton(const char* resource, const char* operation, const char* label, QSize size);

  QWidget* specialArea_;
  QList<QLabel*> redHints_;
  QList<SkinButton*> buttons_;
  bool redHintsOn_ = false;
};

}  // namespace zentivo::ui
