// Opens the calculator window with the formula panel shown, clicked as a user would, for a
// screenshot under a real display: `formula_panel_preview list|adding [seconds]`.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "ui/calculator_window.h"
#include "ui/formula/formula_panel_widget.h"
#include "ui/keypad/keypad_widget.h"
#include "ui/scientific/scientific_keypad_widget.h"
#include "window_kit/skin/skin_button.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("list");
  // std::atoi gives 0 for text that is not a number, so the window then quits as soon as the event
  // loop runs.
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
  zentivo::ui::CCalculatorWindow window{zentivo::ui::StartSwitches{}};
  window.move(40, 20);
  window.bringForward();
  window.pressKey(QStringLiteral("Scientific"));
  const auto click = [&window](const char* operation) {
    const QString name = QString::fromLatin1(operation);
    auto* button = window.scientificKeys()->buttonFor(name);
    // Each operation is looked up on the scientific pad first, then on the basic pad; one found on
    // neither is skipped rather than stopping the preview.
    if (button == nullptr) button = window.keypad()->buttonFor(name);
    if (button != nullptr) QTest::mouseClick(button, Qt::LeftButton);
  };
  // Puts 3 in X and 1 in Y, then opens the formula list.
  for (const char* key : {"3", "X", "1", "Y", "FORMULA"}) click(key);
  if (mode == QLatin1String("adding")) {
    QTest::mouseClick(window.formulaPanel()->button(QStringLiteral("FORMULA_ADD")), Qt::LeftButton);
    // While adding, these keys type into the edit box instead of the engine, so the shot shows a
    // formula being written.
    for (const char* key : {"SQRT", "ADD", "X", "X^Y", "2"}) click(key);
  }
  QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
  return app.exec();
}
