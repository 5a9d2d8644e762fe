/*
 * Builds the row of report controls shared by the tool dialogs: format radio buttons, then Print,
 * Save as File and Exit/Done. The caller's callback produces the report text when a button is
 * clicked, so the report reflects the dialog's current contents.
 */
#include "ui/tools/report_actions.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calculators/report_files.h"
#include "window_kit/dialog_button.h"
#include "ui/financial/report_format_buttons.h"
#include "ui/financial/report_printing.h"
#include "ui/financial/report_saving.h"

namespace zentivo::ui::tools {
namespace {


using calculators::ReportFormat;
using zentivo::ui::financial::kFormatButtons;

}  // namespace

QWidget* buildReportActions(QDialog* dialog, financial::UserPrompts& prompts, ReportTextSource report) {
  auto* box = new QWidget(dialog);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* formats = new QGroupBox(QStringLiteral("Save as"), box);
  auto* formatLayout = new QHBoxLayout(formats);
  auto* formatGroup = new QButtonGroup(formats);
  for (const auto& [caption, objectName, format] : kFormatButtons) {
    auto* radio = new QRadioButton(QString::fromLatin1(caption), formats);
    radio->setObjectName(QString::fromLatin1(objectName));
    // Each radio's id is its ReportFormat value, so checkedId() converts straight back; with Text
    // checked at the start, the exclusive group always has one format checked.
    formatGroup->addButton(radio, static_cast<int>(format));
    formatLayout->addWidget(radio);
  }
  formatGroup->button(static_cast<int>(ReportFormat::Text))->setChecked(true);
  layout->addWidget(formats);

  auto* print = dialogButton(box, "Print", "print");
  auto* save = dialogButton(box, "Save as File", "save");
  auto* done = dialogButton(box, "Exit/Done", "done");
  layout->addWidget(print);
  layout->addWidget(save);
  layout->addWidget(done);

  // report is copied into the lambda, but prompts is captured by reference, so it must outlive the
  // dialog; using dialog as the context ends the connection when the dialog is destroyed.
  QObject::connect(print, &QPushButton::clicked, dialog, [dialog, &prompts, report] {
    financial::printReportText(dialog, prompts, report("\n"));
  });
  QObject::connect(save, &QPushButton::clicked, dialog, [dialog, &prompts, report, formatGroup] {
    calculators::ReportContent content;
    content.printText = report("\n");
    // Saved text uses CRLF line ends, while the printed and HTML text use LF; the HTML text reuses
    // the printed text.
    content.saveText = report("\r\n");
    content.htmlText = content.printText;
    content.title = dialog->windowTitle().toStdString();
    financial::saveReportWithDialog(dialog, prompts, static_cast<ReportFormat>(formatGroup->checkedId()), content);
  });
  QObject::connect(done, &QPushButton::clicked, dialog, &QDialog::reject);
  return box;
}

}  // namespace zentivo::ui::tools
