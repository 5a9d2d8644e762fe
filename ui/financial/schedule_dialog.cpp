/*
 * Shows a calculation record's schedule lines in a fixed-pitch list, with buttons to print or save
 * them. Print and Save build the schedule report from the calculator and the record each time they
 * are pressed. Both are held by reference, so they must stay valid as long as the dialog does.
 * Cancel only rejects the dialog.
 */
#include "ui/financial/schedule_dialog.h"

#include <QFontDatabase>
#include <algorithm>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/financial/fixed_pitch_font.h"
#include "ui/financial/report_printing.h"
#include "ui/financial/report_saving.h"

namespace zentivo::ui::financial {

CScheduleDialog::CScheduleDialog(const calculators::CalculatorDescription& calculator,
                                 const calculators::HistoryRecord& record, UserPrompts& prompts,
                                 QWidget* parent)
    : QDialog(parent), calculator_(calculator), record_(record), prompts_(prompts) {
  setWindowTitle(QStringLiteral("Schedule displayed..."));
  auto* layout = new QVBoxLayout(this);
  auto* list = new QListWidget(this);
  list->setObjectName(QStringLiteral("schedule-list"));
  list->setAccessibleName(QStringLiteral("Schedule"));
  list->setFont(fixedPitchFont());
  int widest = 0;
  for (const auto& line : record.calculation.scheduleLines) {
    const QString text = QString::fromStdString(line);
    list->addItem(text);
    // Widths are measured after the fixed-pitch font is set, so they match the glyphs the list
    // will draw.
    widest = std::max(widest, list->fontMetrics().horizontalAdvance(text));
  }
  // The whole width of the schedule in sight, with room for the scroll bar.
  list->setMinimumSize(widest + 2 * list->frameWidth() + 24, 360);
  layout->addWidget(list, 1);

  auto* buttons = new QHBoxLayout;
  auto* printButton = new QPushButton(QStringLiteral("Print"), this);
  auto* saveButton = new QPushButton(QStringLiteral("Save as File"), this);
  auto* cancelButton = new QPushButton(QStringLiteral("Cancel... (go back to main program)"), this);
  printButton->setObjectName(QStringLiteral("print"));
  saveButton->setObjectName(QStringLiteral("save"));
  cancelButton->setObjectName(QStringLiteral("cancel"));
  connect(printButton, &QPushButton::clicked, this, &CScheduleDialog::print);
  connect(saveButton, &QPushButton::clicked, this, &CScheduleDialog::save);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(printButton);
  buttons->addWidget(saveButton);
  buttons->addStretch(1);
  buttons->addWidget(cancelButton);
  layout->addLayout(buttons);
}

// Only the report's printText goes to the printer; Save hands the whole schedule report to the
// schedule save rules.
void CScheduleDialog::print() { printReportText(this, prompts_, scheduleReport(calculator_, record_).printText); }

void CScheduleDialog::save() { saveScheduleWithDialog(this, prompts_, scheduleReport(calculator_, record_)); }

}  // namespace zentivo::ui::financial
