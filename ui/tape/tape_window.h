#pragma once
// The paper tape window docked under the keypad: large display, status line and the
// tape field. The engine's tape text is mirrored into the field by replacing only the
// part that changed at its end, so descriptions the user typed above it stay. A note
// typed at the end of the field stays on its own line: the engine's next lines go below.
#include <QWidget>
#include <optional>

class QLabel;
class QTextEdit;

namespace zentivo::ui {

// The tape's font size in pixels, following the system font's size.
int tapeFontPixels();

class LargeDisplay;
class SpeakTapeButton;

class CTapeWindow : public QWidget {
  Q_OBJECT
 public:
  explicit CTapeWindow(QWidget* owner);

  void showEngineTape(const QString& engineTapeText);
  // Lines put above everything on the tape (an opened tape file); the calculator goes on
  // below as before.
  void insertAtTop(const QString& text);
  void clearTape();
  // What the user sees on the tape, descriptions included (copied and printed).
  QString tapeFieldText() const;

  // The engine's line that a line of the field shows: the field from that line down must
  // be the engine's own text (no note typed among those lines); else none.
  std::optional<int> engineLineOf(int fieldLine) const;
  // The field's line that shows an engine line, on the same terms.
  std::optional<int> fieldLineOf(int engineLine) const;
  // Shows an engine text rewritten from some line on (a replayed run). False, with the
  // field unchanged, when the field does not show the old text from that line on.
  bool showRewrittenEngineTape(const QString& engineTapeText);
  int fieldLineAt(const QPoint& viewportPosition) const;

  void setDisplayText(const QString& text);
  void setStatusText(const QString& text);
  void setLargeDisplayVisible(bool visible);
  void setStatusVisible(bool visible);
  bool statusVisible() const;

  QTextEdit* tapeField() const { return tape_; }
  SpeakTapeButton* speakTapeButton() const { return speakTape_; }

  // The formula panel takes the tape field's place while it is shown.
  void addFormulaPanel(QWidget* panel);
  void showFormulaPanel(bool shown);
  LargeDisplay* largeDisplay() const { return largeDisplay_; }
  QLabel* statusField() const { return status_; }

 signals:
  void tapeFieldClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  LargeDisplay* largeDisplay_;
  QLabel* status_;
  QTextEdit* tape_;
  SpeakTapeButton* speakTape_;
  // Keeps what the user typed since the last mirror, so the engine writes only below it.
  void keepUserEdits();

  QString engineTape_;  // the engine's text as last shown, LF line ends
  // The engine's text from mirrorStart_ on is shown in the field from fieldStart_ on;
  // what lies before fieldStart_ is the user's to edit.
  qsizetype mirrorStart_ = 0;
  int fieldStart_ = 0;
};

}  // namespace zentivo::ui
