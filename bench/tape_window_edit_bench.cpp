// A corrected figure in the window's tape of 10 000 entries: the engine's replay and the
// tape field redrawn from the corrected line down (offscreen Qt platform).
// Run: QT_QPA_PLATFORM=offscreen bin/tape_window_edit_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

#include "ui/calculator_window.h"
#include "ui/tape/tape_edits.h"

namespace {

namespace ui = zentivo::ui;

QApplication& application() {
  static int argc = 1;
  static char name[] = "tape_window_edit_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// 10 000 entries "n.25 +", one running chain, totalled at the end.
void typeLongTape(ui::CCalculatorWindow& window, int entries) {
  for (int i = 1; i <= entries; ++i) {
    for (const QChar c : QString::number(1000 + i) + QStringLiteral(".25"))
      window.pressKey(c == QLatin1Char('.') ? QStringLiteral("DECIMAL") : QString(c));
    window.pressKey(QStringLiteral("ADD"));
  }
  window.pressKey(QStringLiteral("EQU"));
  window.pressKey(QStringLiteral("EQU"));
}

void BM_WindowChangesAnEarlyFigure(benchmark::State& state) {
  application();
  qputenv("ZENTIVO_HOME", "/tmp/zentivo-tape-window-edit-bench");
  ui::CCalculatorWindow window{ui::StartSwitches{}};
  typeLongTape(window, static_cast<int>(state.range(0)));
  int value = 0;
  for (auto _ : state) {
    if (!window.tapeEdits().beginChange(2)) state.SkipWithError("line 2 is not editable");
    QLineEdit* editor = window.tapeEdits().editor();
    editor->setText(QString::number(++value % 900 + 1));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
  }
}
BENCHMARK(BM_WindowChangesAnEarlyFigure)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
