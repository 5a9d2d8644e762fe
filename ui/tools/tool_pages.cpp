/*
 * Fills the tool sheet's tab widget with the statistics, unit, geometry, mathematics, currency and
 * time pages, in that order. Each page gets an object name and a tab caption. Button pages are
 * also wired so that an accepted calculator closes the sheet's dialog.
 */
#include "ui/tools/tool_pages.h"

#include <QDialog>
#include <QTabWidget>

#include "ui/financial/calculator_session.h"
#include "ui/tools/button_pages.h"
#include "ui/tools/calculator_layouts.h"
#include "ui/tools/currency_page.h"
#include "ui/tools/time_page.h"

namespace zentivo::ui::tools {

void addToolPages(QTabWidget* pages, financial::CalculatorSession& session, ToolPagesHost& host,
                  financial::UserPrompts& prompts) {
  const auto add = [pages](QWidget* page, const char* objectName, const char* caption) {
    page->setObjectName(QLatin1String(objectName));
    pages->addTab(page, QLatin1String(caption));
  };
  // Runs before any page is made, so the pages are built with the session's layouts in place.
  useCalculatorLayouts(session);
  // The connection is made only when the tab widget's window is a QDialog; elsewhere, accepting a
  // calculator does not close anything.
  auto* sheet = qobject_cast<QDialog*>(pages->window());
  const auto addButtons = [&](CButtonPage* page, const char* objectName, const char* caption) {
    add(page, objectName, caption);
    if (sheet != nullptr) QObject::connect(page, &CButtonPage::calculatorAccepted, sheet, &QDialog::reject);
  };
  addButtons(new CProPageStatistic(session, prompts, pages), "statistical", "Statistical ...");
  addButtons(new CPropageUnitConversion(session, prompts, pages), "unit-conversions", "Unit Conversions...");
  addButtons(new CProPageGeometric(session, prompts, pages), "geometric", "Geometric ...");
  addButtons(new CProPageMathematical(session, prompts, pages), "mathematical", "Mathematical ...");
  add(new CProPageCurrency(host, prompts, pages), "currency", "Currency...");
  add(new CProPageTime(prompts, pages), "time", "Time...");
}

}  // namespace zentivo::ui::tools
