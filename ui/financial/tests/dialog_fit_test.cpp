// Every calculator dialog fits its screen and its title: a long result does not
// push it past the screen, and the title bar has room for the whole title.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScreen>
#include <gtest/gtest.h>

#include "calculators/calculator_inputs.h"
#include "catalogue/calculator_catalogue.h"
#include "tools/tool_calculators.h"
#include "ui/financial/calculator_dialog.h"
#include "ui/financial/tests/test_support.h"

namespace zentivo::ui::financial {
namespace {

using testing::ScriptedPrompts;

std::vector<calculators::CalculatorDescription> everyCalculator() {
  return catalogue::allCalculators();
}

QRect availableArea(const QWidget* widget) { return widget->screen()->availableGeometry(); }

class DialogFitTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::testApplication(); }
  ScriptedPrompts prompts;
};

// "Calculate Yield of a Bond to Maturity or Call Date" was cut by the title bar.
TEST_F(DialogFitTest, EveryDialogIsAsWideAsItsTitle) {
  for (const auto& calculator : everyCalculator()) {
    calculators::ResultHistory history;
    CCalculatorDialog dialog(calculator, history, prompts);
    dialog.show();
    QFont bold = dialog.font();
    bold.setBold(true);
    const int title = QFontMetrics(bold).horizontalAdvance(dialog.windowTitle());
    // The title bar's icon and buttons take room beside the title.
    EXPECT_GE(dialog.width(), std::min(title + 80, availableArea(&dialog).width() - 16))
        << calculator.id << ": " << calculator.caption;
  }
}

// A long result (a verdict sentence, a very large number) neither widens a
// dialog past its screen nor moves it off the screen, and reopening keeps it so.
TEST_F(DialogFitTest, AfterCalculateEveryDialogStaysOnItsScreen) {
  int calculated = 0;
  for (const auto& calculator : everyCalculator()) {
    calculators::ResultHistory history;
    auto texts = calculators::initialFieldTexts(calculator, {2026, 1, 31});
    for (std::size_t f = 0; f < texts.size(); ++f) {
      const auto kind = calculator.fields[f].kind;
      if (kind != calculators::FieldKind::Date && kind != calculators::FieldKind::Flag && texts[f].empty()) texts[f] = "10";
    }
    {
      CCalculatorDialog dialog(calculator, history, prompts);
      dialog.show();
      const QRect area = availableArea(&dialog);
      dialog.move(area.topLeft() + QPoint(area.width() / 3, 40));
      for (std::size_t f = 0; f < calculator.fields.size(); ++f) {
        if (auto* edit = dialog.findChild<QLineEdit*>(QString::fromStdString(calculator.fields[f].id))) {
          if (!edit->isReadOnly()) edit->setText(QString::fromStdString(texts[f]));
        }
      }
      if (!dialog.calculate()) continue;
      ++calculated;
      QApplication::processEvents();
      EXPECT_LE(dialog.frameGeometry().width(), area.width()) << calculator.id;
      EXPECT_TRUE(area.contains(dialog.frameGeometry())) << calculator.id;
    }
    CCalculatorDialog reopened(calculator, history, prompts);
    reopened.show();
    QApplication::processEvents();
    EXPECT_LE(reopened.frameGeometry().width(), availableArea(&reopened).width()) << calculator.id << " reopened";
  }
  EXPECT_GT(calculated, 40);
}

}  // namespace
}  // namespace zentivo::ui::financial
