#include "ui/tools/tool_pages.h"

#include <QTabWidget>

#include "ui/tools/button_pages.h"
#include "ui/tools/currency_page.h"
#include "ui/tools/time_page.h"

namespace zentivo::ui::tools {

void addToolPages(QTabWidget* pages, ToolPagesHost& host, financial::UserPrompts& prompts) {
  const auto add = [pages](QWidget* page, const char* objectName, const char* caption) {
    page->setObjectName(QLatin1String(objectName));
    pages->addTab(page, QLatin1String(caption));
  };
  add(new CProPageStatistic(prompts, pages), "statistical", "Statistical ...");
  add(new CPropageUnitConversion(prompts, pages), "unit-conversions", "Unit Conversions...");
  add(new CProPageGeometric(prompts, pages), "geometric", "Geometric ...");
  add(new CProPageMathematical(prompts, pages), "mathematical", "Mathematical ...");
  add(new CProPageCurrency(host, prompts, pages), "currency", "Currency...");
  add(new CProPageTime(prompts, pages), "time", "Time...");
}

}  // namespace zentivo::ui::tools
