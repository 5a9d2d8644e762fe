#pragma once
// The tape window: the one-line display, the date and time, and the printed tape that
// keeps its newest line in view. It belongs to the key pad; closing it closes the pad.
#include <QString>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QTextEdit;

namespace tolvarin::ui {

inline constexpr const char* kTapeTitle = "VemoPOS";

class CTapeDlg : public QWidget {
  Q_OBJECT
 public:
  explicit CTapeDlg(QWidget* keyPad);

  // The tape text grows by the line and "\r\n".
  void printLine(const QString& line);
  void clearTape();
  const QString& tapeText() const { return tapeText_; }

  void setDisplay(const QString& text);
  void setClock(const QString& date, const QString& time);
  // The "TRAINING" banner above the display: the sales do not count.
  void setTraining(bool training);

  QLabel* displayField() const { return display_; }
  QLabel* trainingBanner() const { return training_; }
  QLabel* dateField() const { return date_; }
  QLabel* timeField() const { return time_; }
  QTextEdit* tapeField() const { return tape_; }

 signals:
  void closeRequested();
  void placementChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* display_;
  QLabel* training_;
  QLabel* date_;
  QLabel* time_;
  QBoxLayout* clockRow_ = nullptr;
  QTextEdit* tape_;
  QString tapeText_;
  int shownLines_ = 0;
};

}  // namespace tolvarin::ui
