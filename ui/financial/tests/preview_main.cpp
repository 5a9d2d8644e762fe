// Shows the sheet or a calculator on the current display, for looking at them as
// a user would: `financial_windows_preview sheet [page]|loan|schedule|growth`,
// `financial_windows_preview CALCULATOR-ID [field=value ...]`, or `pdf FILE`.
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <string>

#include "catalogue/calculator_catalogue.h"
#include "ui/financial/calculator_dialog.h"
#include "ui/financial/calculator_function_sheet.h"
#include "ui/financial/calculator_session.h"
#include "ui/financial/list_field_editor.h"
#include "ui/financial/report_printing.h"
#include "ui/financial/user_prompts.h"

namespace {

using namespace zentivo::ui::financial;

// Sets the text of the dialog's line edit with this object name, as if the user had typed it.
void type(QWidget& dialog, const char* field, const char* text) {
  dialog.findChild<QLineEdit*>(QString::fromLatin1(field))->setText(QString::fromLatin1(text));
}

}  // namespace

int main(int argc, char** argv) {
  // `pdf FILE`: the command line's PDF writer, with no application object yet.
  if (argc > 2 && std::string(argv[1]) == "pdf") {
    // This branch returns before QApplication is built, so writeReportPdf runs with no application
    // object. The exit status is 0 when the PDF was written and 1 when it was not.
    return writeReportPdf(argv[2], "Page test\nsecond line\n") ? 0 : 1;
  }
  QApplication app(argc, argv);
  // With no argument the function sheet is shown.
  const std::string what = argc > 1 ? argv[1] : "sheet";
  zentivo::settings::StateBlock block;
  CalculatorSession session(block);
  DialogPrompts prompts;
  if (what == "sheet") {
    CCalculatorFunctionSheet sheet(session, prompts);
    // The optional page argument picks a tab by index through std::stoi, e.g. `sheet 2` opens the
    // third page.
    if (argc > 2) sheet.pages()->setCurrentIndex(std::stoi(argv[2]));
    sheet.show();
    return app.exec();
  }
  // Any argument that names a catalogue calculator opens that calculator's dialog. The words loan,
  // schedule and growth are checked only after this lookup fails.
  if (auto other = zentivo::catalogue::findCalculator(what)) {
    CCalculatorDialog dialog(*other, session.historyOf(other->id), prompts);
    // `CALCULATOR-ID field=value ...`: typed in, then Calculate.
    for (int k = 2; k < argc; ++k) {
      const QString arg = QString::fromLocal8Bit(argv[k]);
      // Each argument is split at its first '=': "rate=8" gives name "rate" and value "8". Because
      // section(…, 1) keeps everything after that '=', any later '=' stays in the value.
      const QString name = arg.section(QLatin1Char('='), 0, 0);
      const QString value = arg.section(QLatin1Char('='), 1);
      // List-field editors are tried before plain line edits, so a name that matches a list editor
      // goes through that editor's own setText.
      if (auto* list = dialog.findChild<CListFieldEditor*>(name)) {
        list->setText(value.toStdString());
      } else if (auto* edit = dialog.findChild<QLineEdit*>(name)) {
        edit->setText(value);
      }
    }
    // Calculate is pressed only when at least one field=value argument was given.
    if (argc > 2) dialog.findChild<QPushButton*>("calculate")->click();
    dialog.show();
    return app.exec();
  }
  // Any other word, growth included, falls back to the investment future value calculator with its
  // own preset inputs.
  const bool loan = what == "loan" || what == "schedule";
  auto calculator = zentivo::catalogue::findCalculator(loan ? "loan-payment" : "investment-future-value");
  CCalculatorDialog dialog(*calculator, session.historyOf(calculator->id), prompts);
  if (loan) {
    type(dialog, "amount", "41210.74");
    type(dialog, "rate", "8");
    type(dialog, "length", "10");
  } else {
    type(dialog, "present-value", "1000");
    type(dialog, "periods", "12");
    type(dialog, "rate", "12");
    type(dialog, "months", "1");
  }
  dialog.findChild<QDateEdit*>("start")->setDate(QDate(2026, 1, 31));
  dialog.findChild<QPushButton*>("calculate")->click();
  dialog.findChild<QPushButton*>("calculate")->click();
  dialog.show();
  // The schedule is opened from a zero-delay timer, so it runs only once the event loop has
  // started and the dialog is already on screen.
  if (what == "schedule") QTimer::singleShot(0, &dialog, [&dialog] { dialog.showPaymentSchedule(); });
  return app.exec();
}
