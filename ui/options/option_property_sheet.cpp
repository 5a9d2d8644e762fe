/*
 * Builds the tabbed "Calculator Options" dialog from a settings copy and the settings file path,
 * with the modes, display and tax pages as tabs. The two option pages read the copy when built,
 * and the tax page reads the file itself. accept() saves the tax list first and only then copies
 * both pages into options_, so a failed save leaves the dialog open and the copy unchanged.
 */
#include "ui/options/option_property_sheet.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/app/message_box.h"
#include "ui/options/calculator_modes_page.h"
#include "ui/options/displays_page.h"
#include "ui/options/tax_info_page.h"

namespace zentivo::ui {

// The member order in the class creates tabs_ before the pages that use it as their parent.
COptionPropertySheet::COptionPropertySheet(const CalculatorOptions& options, const std::filesystem::path& settingsFile,
                                           QWidget* parent)
    : QDialog(parent),
      options_(options),
      tabs_(new QTabWidget(this)),
      modesPage_(new CCalculatorvsAddingMachinePP(options, tabs_)),
      displaysPage_(new CDisplaysPP(options, tabs_)),
      taxPage_(new CTaxInfoPP(settingsFile, tabs_)) {
  setObjectName(QStringLiteral("COptionPropertySheet"));
  setWindowTitle(QStringLiteral("Calculator Options"));
  tabs_->addTab(modesPage_, QStringLiteral("Calculator Modes"));
  tabs_->addTab(displaysPage_, QStringLiteral("Display and Voice"));
  tabs_->addTab(taxPage_, QStringLiteral("Tax Info"));
  // A stored page outside 0 to 2 opens the first tab.
  tabs_->setCurrentIndex(options.activePage >= 0 && options.activePage < tabs_->count() ? options.activePage : 0);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &COptionPropertySheet::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &COptionPropertySheet::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(buttons);
}

int COptionPropertySheet::activePage() const { return tabs_->currentIndex(); }

bool COptionPropertySheet::showsVoicePage() const { return tabs_->currentWidget() == displaysPage_; }

void COptionPropertySheet::accept() {
  // "OK" keeps the tax list as shown, as "Apply" would; the sheet stays open when it
  // cannot be written.
  if (std::string error; taxPage_->changed() && !taxPage_->apply(&error)) {
    showMessage(this, taxListNotSaved(error));
    return;
  }
  // Reached only when the tax list was saved or is unchanged; the two pages write separate fields
  // of the copy.
  modesPage_->store(options_);
  displaysPage_->store(options_);
  // The page goes into the copy only on OK; activePage() gives it after any close.
  options_.activePage = activePage();
  QDialog::accept();
}

}  // namespace zentivo::ui
