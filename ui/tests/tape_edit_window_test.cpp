// Correcting the tape in the window: double-click a figure, type, Enter; the total line
// follows, the line is marked, undo and redo, refusals said in a message.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "ui/calculator_window.h"
#include "ui/tape/tape_edits.h"
#include "ui/tape/tape_files.h"
#include "ui/tape/tape_window.h"
#include "ui/tests/test_application.h"

namespace zentivo::ui {
namespace {

// Feeds each key name to the window in order, so the engine and its tape receive the same sequence
// a user would key in.
void press(CCalculatorWindow& window, const QStringList& operations) {
  for (const QString& operation : operations) window.pressKey(operation);
}

// Returns a point on one tape line for mouse events. The cursor rectangle at the start of the
// block gives the line's vertical centre, and half the viewport width is added to x. That moves
// the click right, toward the right-aligned figures, rather than leaving it at the left margin.
QPoint centreOfLine(QTextEdit* field, int line) {
  const QTextCursor cursor(field->document()->findBlockByNumber(line));
  return field->cursorRect(cursor).center() + QPoint(field->viewport()->width() / 2, 0);
}

QString typeIntoEditor(CCalculatorWindow& window, const QString& text) {
  QLineEdit* editor = window.tapeEdits().editor();
  if (editor == nullptr) return QStringLiteral("no editor");
  const QString shown = editor->text();
  editor->clear();
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  return shown;
}

// "10 + 20 + 30 = =": figures on lines 0 to 2, the subtotal on line 4, the total on line 5.
QStringList column() { return {"1", "0", "ADD", "2", "0", "ADD", "3", "0", "EQU", "EQU"}; }

TEST(TapeEditWindow, DoubleClickTypeEnterRecalculatesTheTotal) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
  window.bringForward();
  press(window, column());
  QTextEdit* field = window.tapeWindow()->tapeField();
  ASSERT_EQ(field->document()->findBlockByNumber(5).text(), QStringLiteral("Total  60"));

  QTest::mouseDClick(field->viewport(), Qt::LeftButton, Qt::NoModifier, centreOfLine(field, 1));
  EXPECT_EQ(typeIntoEditor(window, QStringLiteral("25")), QStringLiteral("+ 20"));
  EXPECT_EQ(window.tapeEdits().editor(), nullptr);

  EXPECT_EQ(field->document()->findBlockByNumber(1).text(), QStringLiteral("+  25. \u2039"));
  EXPECT_EQ(field->document()->findBlockByNumber(4).text(), QStringLiteral("Running SubTotal  65"));
  EXPECT_EQ(field->document()->findBlockByNumber(5).text(), QStringLiteral("Total  65"));
  EXPECT_EQ(window.tapeEdits().correctionNote(1), QStringLiteral("Was + 20."));
  EXPECT_EQ(window.tapeEdits().correctionNote(2), QString());
  // The keys go on from the corrected state, below the corrected tape.
  press(window, {"5", "ADD", "EQU"});
  // After the total was taken, 5 ADD EQU shows 5 on the display, so keying continues from the
  // corrected state. The field must then equal the engine's tape once '\r' is removed, because the
  // engine writes CR LF lines and the field holds LF only.
  EXPECT_EQ(window.engine().display(), "5");
  EXPECT_EQ(window.tapeWindow()->tapeFieldText(), QString::fromStdString(window.engine().tape().text()).remove('\r'));

  testing::sendKey(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(field->document()->findBlockByNumber(5).text(), QStringLiteral("Total  60"));
  EXPECT_EQ(field->document()->findBlockByNumber(1).text(), QStringLiteral("+  20."));
  testing::sendKey(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(field->document()->findBlockByNumber(5).text(), QStringLiteral("Total  65"));
}

TEST(TapeEditWindow, MarkDeleteAndInsertFromTheEditor) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
  press(window, column());
  QTextEdit* field = window.tapeWindow()->tapeField();

  // beginChange opens the editor without a double-click and returns true only for an editable
  // figure. The ASSERT stops here rather than let typeIntoEditor report "no editor".
  ASSERT_TRUE(window.tapeEdits().beginChange(1));
  typeIntoEditor(window, QStringLiteral("- 20"));
  EXPECT_EQ(field->document()->findBlockByNumber(5).text(), QStringLiteral("Total  20"));

  ASSERT_TRUE(window.tapeEdits().beginChange(2));
  typeIntoEditor(window, QString());  // empty: the entry goes
  EXPECT_EQ(field->document()->findBlockByNumber(4).text(), QStringLiteral("Total  -10"));

  ASSERT_TRUE(window.tapeEdits().beginInsert(1));
  typeIntoEditor(window, QStringLiteral("5"));
  EXPECT_EQ(field->document()->findBlockByNumber(1).text(), QStringLiteral("-  5. \u2039"));
  // The display keeps the "0." it showed after the total; the insert changes the tape, not the
  // display.
  EXPECT_EQ(window.engine().display(), "0.");
  EXPECT_EQ(window.tapeEdits().correctionNote(1), QStringLiteral("Inserted"));
}

// Correcting 10 / 5 to 10 / 0 is refused with a message box, and the field text stays exactly as
// before. whenModalOpens must be armed before the commit, because the box blocks in exec() until
// its Ok button is clicked.
TEST(TapeEditWindow, RefusalsAreSaidAndChangeNothing) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
  press(window, {"1", "0", "DIV", "5", "EQU"});
  const QString before = window.tapeWindow()->tapeFieldText();

  QString said;
  testing::whenModalOpens([&said](QWidget* modal) {
    said = static_cast<QMessageBox*>(modal)->text();
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  ASSERT_TRUE(window.tapeEdits().beginChange(1));
  typeIntoEditor(window, QStringLiteral("0"));
  EXPECT_EQ(said, QStringLiteral("You cannot divide by zero!"));
  EXPECT_EQ(window.tapeWindow()->tapeFieldText().toStdString(), before.toStdString());

  // A result line is no figure of the user's: said, no editor.
  said.clear();
  // The first handler stopped and deleted its timer after answering one dialog, so the next
  // message needs a handler of its own.
  testing::whenModalOpens([&said](QWidget* modal) {
    said = static_cast<QMessageBox*>(modal)->text();
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  EXPECT_FALSE(window.tapeEdits().beginChange(3));
  EXPECT_TRUE(said.startsWith(QStringLiteral("Only a figure you entered"))) << said.toStdString();
  EXPECT_EQ(window.tapeEdits().editor(), nullptr);
}

// Lines written before stampDateAndTime are refused with a message. The figure keyed after the
// stamp can still be corrected, and since that calculation is still open, changing it to 4 changes
// the display too.
TEST(TapeEditWindow, LinesBeforeADialogsLinesAreNotEditable) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
  press(window, {"1", "0", "ADD", "2", "EQU"});
  window.stampDateAndTime();
  press(window, {"3", "ADD"});
  QString said;
  testing::whenModalOpens([&said](QWidget* modal) {
    said = static_cast<QMessageBox*>(modal)->text();
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  EXPECT_FALSE(window.tapeEdits().beginChange(0));
  EXPECT_TRUE(said.startsWith(QStringLiteral("This line cannot be recalculated"))) << said.toStdString();
  // The field's last block is the empty one after the trailing newline. blockCount() - 2 is
  // therefore the last written line, the entry for 3.
  const int last = window.tapeWindow()->tapeField()->document()->blockCount() - 2;
  ASSERT_TRUE(window.tapeEdits().beginChange(last));
  typeIntoEditor(window, QStringLiteral("4"));
  EXPECT_EQ(window.engine().display(), "4");
}

TEST(TapeEditWindow, CsvHasTheOldFigureInItsNote) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  QTemporaryDir folder;
  CCalculatorWindow window{StartSwitches{}};
  press(window, {"1", "2", "ADD", "3", "EQU"});
  ASSERT_TRUE(window.tapeEdits().beginChange(1));
  typeIntoEditor(window, QStringLiteral("4"));
  const QString path = folder.filePath(QStringLiteral("tape.csv"));
  ASSERT_TRUE(window.tapeFiles().exportCsvTo(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString csv = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(csv.contains(QStringLiteral("\r\n2,,+,,4,Was + 3.\r\n"))) << csv.toStdString();
  EXPECT_TRUE(csv.contains(QStringLiteral(",Running SubTotal,16,"))) << csv.toStdString();
}

// Text of one field line as shown, correction mark included.
QString lineText(CCalculatorWindow& window, int line) {
  return window.tapeWindow()->tapeField()->document()->findBlockByNumber(line).text();
}

TEST(TapeEditWindow, ASavedTapeOpensCorrectableAndAnOlderOneAsText) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("figures.txt"));
  {
    CCalculatorWindow window{StartSwitches{}};
    press(window, column());
    ASSERT_TRUE(window.tapeFiles().saveTo(path));
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".keys")));
    window.exitProgram();
  }
  CCalculatorWindow restarted{StartSwitches{}};
  press(restarted, {"7", "ADD"});
  ASSERT_TRUE(restarted.tapeFiles().openFrom(path));
  // Line 0 is the heading; the file's lines follow.
  ASSERT_EQ(lineText(restarted, 6), QStringLiteral("Total  60"));
  ASSERT_TRUE(restarted.tapeEdits().beginChange(2));
  typeIntoEditor(restarted, QStringLiteral("25"));
  EXPECT_EQ(lineText(restarted, 2), QStringLiteral("+  25. \u2039"));
  EXPECT_EQ(lineText(restarted, 6), QStringLiteral("Total  65"));
  EXPECT_EQ(restarted.tapeEdits().correctionNote(2), QStringLiteral("Was + 20."));
  // The calculator's own work goes on as it was.
  EXPECT_EQ(restarted.engine().accumulator(), 7);
  press(restarted, {"2", "EQU"});
  EXPECT_EQ(restarted.engine().display(), "9");
  // The current calculation ends the field, so the opened lines were placed before it.
  EXPECT_TRUE(restarted.tapeWindow()->tapeFieldText().endsWith(QStringLiteral("7.\n+  2.\n----------------------------\nRunning SubTotal  9\n")));
  testing::sendKey(restarted.tapeWindow()->tapeField(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(lineText(restarted, 6), QStringLiteral("Total  60"));

  // The same file without its keys opens as text only.
  ASSERT_TRUE(QFile::remove(path + QStringLiteral(".keys")));
  CCalculatorWindow older{StartSwitches{}};
  ASSERT_TRUE(older.tapeFiles().openFrom(path));
  QString said;
  testing::whenModalOpens([&said](QWidget* modal) {
    said = static_cast<QMessageBox*>(modal)->text();
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  EXPECT_FALSE(older.tapeEdits().beginChange(2));
  EXPECT_TRUE(said.startsWith(QStringLiteral("This line cannot be recalculated"))) << said.toStdString();
}

TEST(TapeEditWindow, TheKeptTapeStaysCorrectable) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  {
    CCalculatorWindow window{StartSwitches{}};
    CalculatorOptions options = window.currentOptions();
    options.keepTape = true;
    window.applyOptions(options);
    press(window, column());
    window.exitProgram();
  }
  CCalculatorWindow restarted{StartSwitches{}};
  ASSERT_EQ(lineText(restarted, 5), QStringLiteral("Total  60"));
  ASSERT_TRUE(restarted.tapeEdits().beginChange(0));
  typeIntoEditor(restarted, QStringLiteral("11"));
  EXPECT_EQ(lineText(restarted, 0), QStringLiteral("11. \u2039"));
  EXPECT_EQ(lineText(restarted, 5), QStringLiteral("Total  61"));
  EXPECT_TRUE(lineText(restarted, 6).startsWith(QStringLiteral("==== kept from "))) << lineText(restarted, 6).toStdString();
  EXPECT_EQ(restarted.engine().display(), "0.");
}

// After every edit and undo the field shows exactly the engine's tape, whatever lines the
// edit added, took away or rewrote (the field is rewritten line by line, not whole).
TEST(TapeEditWindow, TheFieldFollowsTheEngineLineForLine) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  // Runs the whole sequence twice, plain and with numbering and average on, so the line-by-line
  // rewrite is also checked against the tape those options write.
  for (const bool numbering : {false, true}) {
    CCalculatorWindow window{StartSwitches{}};
    CalculatorOptions options = window.currentOptions();
    options.numbering = numbering;
    options.average = numbering;
    window.applyOptions(options);
    press(window, {"1", "0", "ADD", "2", "0", "ADD", "3", "0", "EQU", "5", "ADD", "6", "EQU", "EQU", "7", "ADD", "8"});
    // Removing '\r' from the engine's CR LF text gives the LF form the field holds, so the two can
    // be compared directly.
    const auto engineText = [&window] { return QString::fromStdString(window.engine().tape().text()).remove(QLatin1Char('\r')); };
    const std::string original = engineText().toStdString();
    // The line whose figure ends in `figure` (a corrected line's mark aside).
    const auto lineOf = [&window](const char* figure) {
      const QStringList lines = window.tapeWindow()->tapeFieldText().split(QLatin1Char('\n'));
      for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        line.remove(QStringLiteral(" \u2039"));
        if (line.endsWith(QLatin1String(figure)) && !line.contains(QLatin1String("Total"))) return i;
      }
      return -1;
    };
    struct Step {
      const char* figure;
      const char* typed;  // empty: delete; starting with "+": insert before the line
    } steps[] = {{" 20.", "25"}, {"10.", ""}, {"25.", "+4"}, {" 6.", "- 6"}, {"7.", "+11"}, {" 8.", ""}, {"7.", "3.5"}};
    for (const Step& step : steps) {
      // A leading '+' selects beginInsert and is skipped when typing, so "+4" inserts 4 before the
      // line found; an empty text deletes the entry.
      const bool insert = step.typed[0] == '+';
      const int line = lineOf(step.figure);
      ASSERT_TRUE(insert ? window.tapeEdits().beginInsert(line) : window.tapeEdits().beginChange(line))
          << numbering << " " << step.figure << "\n" << window.tapeWindow()->tapeFieldText().toStdString();
      typeIntoEditor(window, QString::fromLatin1(insert ? step.typed + 1 : step.typed));
      // After each edit the field must match the engine's tape exactly, not merely end the same
      // way.
      EXPECT_EQ(window.tapeWindow()->tapeFieldText().toStdString(), engineText().toStdString()) << step.figure << step.typed;
    }
    while (window.tapeEdits().undo()) EXPECT_EQ(window.tapeWindow()->tapeFieldText().toStdString(), engineText().toStdString());
    // Undoing every edit until undo() returns false must restore the tape exactly as keyed, under
    // both option settings.
    EXPECT_EQ(window.tapeWindow()->tapeFieldText().toStdString(), original);
  }
}

TEST(TapeEditWindow, F2InsAndTheTapeMenu) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
  press(window, column());
  QTextEdit* field = window.tapeWindow()->tapeField();
  QTextCursor onSecond(field->document()->findBlockByNumber(1));
  field->setTextCursor(onSecond);

  testing::sendKey(field, Qt::Key_F2);
  ASSERT_NE(window.tapeEdits().editor(), nullptr);
  EXPECT_EQ(window.tapeEdits().editor()->text(), QStringLiteral("+ 20"));
  testing::sendKey(window.tapeEdits().editor(), Qt::Key_Escape);  // leaves the line as it was
  EXPECT_EQ(window.tapeEdits().editor(), nullptr);
  EXPECT_EQ(lineText(window, 5), QStringLiteral("Total  60"));

  field->setTextCursor(onSecond);
  testing::sendKey(field, Qt::Key_Insert);
  ASSERT_NE(window.tapeEdits().editor(), nullptr);
  EXPECT_EQ(window.tapeEdits().editor()->text(), QString());
  typeIntoEditor(window, QStringLiteral("5"));
  EXPECT_EQ(lineText(window, 6), QStringLiteral("Total  65"));

  // Lists the enabled, non-separator menu actions, each text cut at the tab that precedes its
  // shortcut.
  const auto entries = [&window](int line) {
    QMenu menu;
    window.tapeEdits().addToMenu(menu, line);
    QStringList enabled;
    for (const QAction* action : menu.actions())
      if (!action->isSeparator() && action->isEnabled()) enabled << action->text().section(QLatin1Char('\t'), 0, 0);
    return enabled;
  };
  EXPECT_EQ(entries(1), QStringList({"Change Entry", "Insert Entry Before", "Delete Entry", "Undo Tape Edit"}));
  EXPECT_EQ(entries(4), QStringList({"Undo Tape Edit"}));  // the separator row
  ASSERT_TRUE(window.tapeEdits().undo());
  EXPECT_EQ(entries(0), QStringList({"Change Entry", "Insert Entry Before", "Delete Entry", "Redo Tape Edit"}));
}

// parseEditorText trims spaces, drops thousands separators and a trailing point: "1,234.50" gives
// "1234.50" and "÷ 8." gives Divide and "8". A minus directly before digits stays part of the
// value, with no mark. A lone mark parses with an empty value. Stray letters give no result at
// all, and blank text gives no mark and an empty value.
TEST(EditorText, FigureMarkOrNothing) {
  const auto figure = parseEditorText(QStringLiteral(" 1,234.50 "));
  ASSERT_TRUE(figure);
  EXPECT_FALSE(figure->mark);
  EXPECT_EQ(figure->value, "1234.50");
  const auto negative = parseEditorText(QStringLiteral("-5"));
  ASSERT_TRUE(negative);
  EXPECT_FALSE(negative->mark);
  EXPECT_EQ(negative->value, "-5");
  const auto marked = parseEditorText(QStringLiteral("\u00f7 8."));
  ASSERT_TRUE(marked);
  EXPECT_EQ(marked->mark, core::PendingOp::Divide);
  EXPECT_EQ(marked->value, "8");
  const auto markOnly = parseEditorText(QStringLiteral("*"));
  ASSERT_TRUE(markOnly);
  EXPECT_EQ(markOnly->mark, core::PendingOp::Multiply);
  EXPECT_EQ(markOnly->value, "");
  EXPECT_FALSE(parseEditorText(QStringLiteral("12a")));
  const auto empty = parseEditorText(QStringLiteral("  "));
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->mark);
  EXPECT_EQ(empty->value, "");
}

}  // namespace
}  // namespace zentivo::ui
