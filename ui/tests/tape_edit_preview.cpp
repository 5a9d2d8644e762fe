// Opens the calculator window with a corrected tape, edited as a user would (double-click,
// type, Enter), for a screenshot under a real display: `tape_edit_preview [seconds]`.
// The tooltip of the corrected line is shown, and the editor is left open on another line.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>

#include "ui/calculator_window.h"
#include "ui/tape/tape_edits.h"
#include "ui/tape/tape_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
  zentivo::ui::CCalculatorWindow window{zentivo::ui::StartSwitches{}};
  window.move(40, 20);
  window.bringForward();
  for (const char* key : {"1", "2", "DECIMAL", "5", "0", "ADD", "8", "DECIMAL", "2", "5", "ADD", "4", "0", "ADD", "1", "9",
                          "DECIMAL", "9", "9", "ADD", "7", "DECIMAL", "5", "0", "EQU", "EQU"})
    window.pressKey(QString::fromLatin1(key));
  QTextEdit* field = window.tapeWindow()->tapeField();
  const auto lineCentre = [field](int line) {
    const QRect rect = field->cursorRect(QTextCursor(field->document()->findBlockByNumber(line)));
    return QPoint(field->viewport()->width() - 40, rect.center().y());
  };
  QTimer::singleShot(600, &window, [&window, field, lineCentre] {
    QTest::mouseDClick(field->viewport(), Qt::LeftButton, Qt::NoModifier, lineCentre(2));
    if (QLineEdit* editor = window.tapeEdits().editor()) {
      editor->clear();
      QTest::keyClicks(editor, QStringLiteral("4"));
      QTest::keyClick(editor, Qt::Key_Return);
    }
    QTimer::singleShot(300, &window, [&window, field, lineCentre] {
      // Left of the right-aligned figures, where the tip covers no text.
      const QPoint tip(40, lineCentre(2).y() - 4);
      QToolTip::showText(field->viewport()->mapToGlobal(tip), window.tapeEdits().correctionNote(2), field->viewport());
      QTimer::singleShot(300, &window, [&window] { window.tapeEdits().beginChange(4); });
    });
  });
  QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
  return app.exec();
}
