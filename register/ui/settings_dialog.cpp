/*
 * Builds the register's settings dialog over a SettingsDialogModel copied from the given settings.
 * Radio groups, combo boxes and line edits write each user change straight into a field of model_,
 * through a reference or an index. showModel pushes the model back into every control, with
 * showLists refilling the two tables. The department and PLU buttons call the model, then show its
 * message or redraw. Save validates through model_.accept() and, when a saver is set, passes it
 * the result; the dialog closes only when neither refuses. Training and the sales folder stay
 * outside the model.
 */
#include "register/ui/settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cerrno>

#include "register/programming_file.h"
#include "register/regular_file.h"
#include "register/tax_status.h"
#include "settings/atomic_file.h"
#include "settings/ini_file.h"
#include "register/ui/message.h"
#include "register/ui/title_width.h"

namespace tolvarin::ui {
namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

// A wrapping blue label telling how to type the value above it, such as 525 for 5.25%.
QLabel* hint(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(QStringLiteral("QLabel { color: #205080; }"));
  label->setWordWrap(true);
  return label;
}

// Lists 1 to kDepartmentCount, so index 0 stands for department 1; the model keeps the index, not
// the number.
QComboBox* numberCombo(QWidget* parent, const QString& name) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  for (int n = 1; n <= kDepartmentCount; ++n) combo->addItem(QString::number(n));
  return combo;
}

// A list whose columns fit their headings; `stretch` takes the room left over.
QTableWidget* list(QWidget* parent, const QString& name, const QStringList& columns, int rows, int stretch) {
  // The row count is fixed here; showLists refills every row and never adds one.
  auto* table = new QTableWidget(rows, static_cast<int>(columns.size()), parent);
  table->setObjectName(name);
  table->setHorizontalHeaderLabels(columns);
  table->verticalHeader()->hide();
  // Read-only: values change through the fields and buttons, and a click selects a whole row.
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab moves on to the next control; the arrows move inside the table.
  table->setTabKeyNavigation(false);
  // Only pluList gets the PLU name; any other list is named as the departments.
  table->setAccessibleName(name == QLatin1String("pluList") ? QStringLiteral("PLU prices")
                                                            : QStringLiteral("Departments"));
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // This overrides the line above for the stretch column only; every other column keeps its
  // heading's width.
  table->horizontalHeader()->setSectionResizeMode(stretch, QHeaderView::Stretch);
  table->verticalHeader()->setDefaultSectionSize(20);
  // Every heading whole: room for each heading's width (in the font the style gives it).
  table->ensurePolished();
  // Polishing the table and its header first makes sectionSizeHint measure with the style's header
  // font rather than a default one.
  table->horizontalHeader()->ensurePolished();
  // Both frame edges plus a vertical scroll bar, so one that appears hides no heading: a 1-pixel
  // frame, a 17-pixel bar and headings of 80, 40 and 90 give 229.
  int width = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < columns.size(); ++column) width += table->horizontalHeader()->sectionSizeHint(column);
  table->setMinimumWidth(width);
  return table;
}

// Fills one row from its first column on; the table takes ownership of each new item.
void setRow(QTableWidget* table, int row, const QStringList& texts) {
  for (int column = 0; column < texts.size(); ++column) {
    table->setItem(row, column, new QTableWidgetItem(texts[column]));
  }
}

}  // namespace

// model_ starts as a copy of the given settings; the controls built below keep references to its
// fields for the dialog's whole life.
CSettingsDlg::CSettingsDlg(const RegisterSettings& fromFile, QWidget* parent) : QDialog(parent), model_(fromFile) {
  setObjectName(QStringLiteral("CSettingsDlg"));
  setWindowTitle(QStringLiteral("VemoPOS Settings..."));

  // Column 0 stacks five small groups, taxes and PLUs each fill a full-height column beside them,
  // and the register group spans all three below.
  auto* grid = new QGridLayout;
  grid->addWidget(programModeGroup(), 0, 0);
  grid->addWidget(decimalGroup(), 1, 0);
  grid->addWidget(dateGroup(), 2, 0);
  grid->addWidget(discountGroup(), 3, 0);
  grid->addWidget(passwordGroup(), 4, 0);
  grid->addWidget(taxGroup(), 0, 1, 5, 1);
  grid->addWidget(pluGroup(), 0, 2, 5, 1);
  grid->addWidget(registerGroup(), 5, 0, 1, 3);

  auto* buttons = new QDialogButtonBox(this);
  auto* save = buttons->addButton(QStringLiteral("Click here to save changes"), QDialogButtonBox::AcceptRole);
  save->setObjectName(QStringLiteral("saveButton"));
  buttons->addButton(QDialogButtonBox::Cancel);
  // accepted reaches the overriding accept, which validates and saves before the dialog closes.
  connect(buttons, &QDialogButtonBox::accepted, this, &CSettingsDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // The groups scroll when they are taller or wider than the screen (large fonts or
  // scale); Save and Cancel stay in sight below them.
  auto* body = new QWidget(this);
  body->setLayout(grid);
  auto* scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("settingsScroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setWidget(body);
  // Before it is shown the dialog may have no screen, so the primary one is used, or else a
  // 1024×768 area.
  const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  constexpr int kFrameAndMargins = 80;
  // The screen less frame and margins, and less the button row in height: a 1920×1040 area with
  // 30-pixel buttons leaves 1840×930.
  const QSize room(area.width() - kFrameAndMargins, area.height() - buttons->sizeHint().height() - kFrameAndMargins);
  // The groups get their full size up to that room, so a 1200×1000 body gets 1200×930 and scrolls
  // only vertically.
  scroller->setMinimumSize(body->sizeHint().boundedTo(room));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroller, 1);
  layout->addWidget(buttons);
  fitTitle(*this);
  // Last, because it sets every group, combo and edit built above, which must all exist by then.
  showModel();
}

// Button ids are positions in texts, so the stored value is the index of the chosen line.
QButtonGroup* CSettingsDlg::radioGroup(QGroupBox* box, const QStringList& texts, std::int32_t& value) {
  auto* group = new QButtonGroup(box);
  auto* layout = new QVBoxLayout;
  for (int id = 0; id < texts.size(); ++id) {
    auto* radio = new QRadioButton(texts[id], box);
    group->addButton(radio, id);
    layout->addWidget(radio);
  }
  // idClicked comes only from clicks, not from setChecked in showModel, so a refresh never writes
  // back; value must outlive the dialog.
  connect(group, &QButtonGroup::idClicked, this, [&value](int id) { value = id; });
  // The box must already have a QVBoxLayout; every caller gives it one first.
  static_cast<QVBoxLayout*>(box->layout())->addLayout(layout);
  return group;
}

// A line edit tied to one std::string of the model, listed in edits_ for showModel to refill.
QLineEdit* CSettingsDlg::boundEdit(const QString& name, std::string& value) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  edit->setMaxLength(11);
  // textEdited fires on typing only, never on setText, so a refresh leaves the model alone.
  connect(edit, &QLineEdit::textEdited, this, [&value](const QString& typed) { value = typed.toStdString(); });
  edits_.emplace_back(edit, &value);
  return edit;
}

QGroupBox* CSettingsDlg::programModeGroup() {
  auto* box = new QGroupBox(QStringLiteral("Program Mode"), this);
  box->setLayout(new QVBoxLayout);
  operateModes_ = radioGroup(box,
                             {QStringLiteral("POS Mode but prints journal, not receipts"),
                              QStringLiteral("POS Mode -- prints customer receipts"), QStringLiteral("Management Report"),
                              QStringLiteral("Management Report and Resets Totals")},
                             model_.operateMode);
  return box;
}

QGroupBox* CSettingsDlg::decimalGroup() {
  auto* box = new QGroupBox(QStringLiteral("Decimal Setting"), this);
  box->setLayout(new QVBoxLayout);
  decimals_ = radioGroup(box,
                         {QStringLiteral("Round to 0 decimal places ( 0 )"),
                          QStringLiteral("Round to 1 decimal places ( 0.0 )"),
                          QStringLiteral("Round to 2 decimal places ( 0.00 )"),
                          QStringLiteral("Round to 3 decimal places ( 0.000 )")},
                         model_.decimals);
  return box;
}

QGroupBox* CSettingsDlg::dateGroup() {
  auto* box = new QGroupBox(QStringLiteral("Date mode"), this);
  box->setLayout(new QVBoxLayout);
  dateModes_ = radioGroup(box, {QStringLiteral("mm/dd/yy"), QStringLiteral("dd/mm/yy")}, model_.dateMode);
  return box;
}

QGroupBox* CSettingsDlg::discountGroup() {
  auto* box = new QGroupBox(this);
  auto* layout = new QVBoxLayout(box);
  auto* form = new QFormLayout;
  // The rate stays as typed in discountRateField; the hint gives its form in hundredths of a
  // percent.
  form->addRow(QStringLiteral("Discount rate(percent) :"), boundEdit(QStringLiteral("discountRate"), model_.discountRateField));
  layout->addLayout(form);
  layout->addWidget(
      hint(QStringLiteral("if discount rate is 5.25%,please enter 525;\nif discount reate is 5% please enter 500"), box));
  // Shares this box; the QVBoxLayout made with the box meets radioGroup's need for one.
  zeroPrice_ = radioGroup(box, {QStringLiteral("Accept zero price"), QStringLiteral("Don't accept zero price")},
                          model_.zeroPriceRule);
  return box;
}

QGroupBox* CSettingsDlg::passwordGroup() {
  auto* box = new QGroupBox(QStringLiteral("Password"), this);
  auto* layout = new QVBoxLayout(box);
  auto* form = new QFormLayout;
  // Clerks count from 1 in labels and object names, the field array from 0.
  for (int clerk = 1; clerk <= kClerkCount; ++clerk) {
    form->addRow(QStringLiteral("Clerk%1 :").arg(clerk),
                 boundEdit(QStringLiteral("clerk%1Password").arg(clerk),
                           model_.clerkPasswordFields[static_cast<std::size_t>(clerk - 1)]));
  }
  form->addRow(QStringLiteral("Manager :"), boundEdit(QStringLiteral("managerPassword"), model_.managerPasswordField));
  // Masked, as a password is: neither shown nor read aloud.
  for (int row = 0; row < form->rowCount(); ++row) {
    if (auto* item = form->itemAt(row, QFormLayout::FieldRole)) {
      if (auto* edit = qobject_cast<QLineEdit*>(item->widget())) edit->setEchoMode(QLineEdit::Password);
    }
  }
  layout->addLayout(form);
  layout->addWidget(hint(QStringLiteral("please enter 4-digit number as password"), box));
  return box;
}

QGroupBox* CSettingsDlg::taxGroup() {
  auto* box = new QGroupBox(QStringLiteral("Tax system"), this);
  auto* layout = new QVBoxLayout(box);
  auto* rates = new QFormLayout;
  const QStringList rateLabels{QStringLiteral("tax1 :"), QStringLiteral("tax2 :"), QStringLiteral("tax3 :"),
                               QStringLiteral("tax4:")};
  // rateLabels has four entries, so kTaxCount must not exceed four.
  for (int k = 0; k < kTaxCount; ++k) {
    rates->addRow(rateLabels[k], boundEdit(QStringLiteral("taxRate%1").arg(k + 1),
                                           model_.taxRateFields[static_cast<std::size_t>(k)]));
  }
  layout->addLayout(rates);
  layout->addWidget(hint(QStringLiteral("if the tax is 7.25%  please enter 725"), box));
  taxSystems_ = radioGroup(box,
                           {QStringLiteral("USA Tax Mode"), QStringLiteral("Canadian Tax Mode"),
                            QStringLiteral("VAT TaxMode(European)")},
                           model_.taxSystem);

  department_ = numberCombo(box, QStringLiteral("departmentCombo"));
  taxStatus_ = new QComboBox(box);
  taxStatus_->setObjectName(QStringLiteral("taxStatusCombo"));
  // One entry per status in order, so a combo index equals its status number; the texts are read
  // as Latin-1.
  for (int status = 0; status < kTaxStatusCount; ++status) {
    taxStatus_->addItem(QString::fromLatin1(taxStatusText(status).data(), static_cast<qsizetype>(taxStatusText(status).size())));
  }
  // activated comes only from the user; setCurrentIndex in showModel does not emit it, so a
  // refresh never writes back.
  connect(department_, &QComboBox::activated, this, [this](int index) { model_.departmentChoice = index; });
  connect(taxStatus_, &QComboBox::activated, this, [this](int index) { model_.taxStatusChoice = index; });
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Department :"), department_);
  form->addRow(QStringLiteral("Choose tax :"), taxStatus_);
  form->addRow(QStringLiteral("Preset Price :"), boundEdit(QStringLiteral("presetPrice"), model_.presetPriceField));
  layout->addLayout(form);

  auto* enter = new QPushButton(QStringLiteral("Click here to enter changed setting"), box);
  enter->setObjectName(QStringLiteral("enterDepartment"));
  // A returned message is shown and the view kept; with none, only the tables are redrawn.
  connect(enter, &QPushButton::clicked, this, [this] { report(model_.enterDepartment()); });
  auto* clear = new QPushButton(QStringLiteral("Clear all department tax"), box);
  clear->setObjectName(QStringLiteral("clearDepartments"));
  connect(clear, &QPushButton::clicked, this, [this] {
    // A full showModel rather than report, so the fields as well as the lists show the cleared
    // model.
    model_.clearAllDepartments();
    showModel();
  });
  layout->addWidget(enter);
  layout->addWidget(clear);

  departmentList_ = list(box, QStringLiteral("departmentList"),
                         {QStringLiteral("Department"), QStringLiteral("Tax"), QStringLiteral("Preset Price")},
                         kDepartmentCount, 1);
  // cellClicked also passes a column, which is dropped; showModel then brings fields and combos in
  // line with whatever the selection set.
  connect(departmentList_, &QTableWidget::cellClicked, this, [this](int row) {
    model_.selectDepartmentRow(row);
    showModel();
  });
  layout->addWidget(departmentList_, 1);
  return box;
}

QGroupBox* CSettingsDlg::pluGroup() {
  auto* box = new QGroupBox(QStringLiteral("Set PLU prices"), this);
  auto* layout = new QVBoxLayout(box);
  auto* number = new QHBoxLayout;
  auto* pluNumber = boundEdit(QStringLiteral("pluNumber"), model_.pluNumberField);
  pluNumber->setAccessibleName(QStringLiteral("PLU number"));
  number->addWidget(pluNumber);
  // One loop builds both arrows: up steps the PLU number by 1, down by −1.
  for (const auto& [arrow, step] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
    auto* spin = new QToolButton(box);
    spin->setArrowType(arrow);
    spin->setAccessibleName(step > 0 ? QStringLiteral("Next PLU") : QStringLiteral("Previous PLU"));
    spin->setObjectName(step > 0 ? QStringLiteral("pluSpinUp") : QStringLiteral("pluSpinDown"));
    // Structured bindings cannot be captured by name before C++20, hence the init-capture.
    connect(spin, &QToolButton::clicked, this, [this, step = step] {
      model_.spinPluNumber(step);
      showModel();
    });
    number->addWidget(spin);
  }
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Num: "), number);
  form->addRow(QStringLiteral("Price :"), boundEdit(QStringLiteral("pluPrice"), model_.pluPriceField));
  layout->addLayout(form);
  layout->addWidget(hint(QStringLiteral("if price is 10.00 please enter 1000"), box));

  // Built by hand rather than with radioGroup, since the model keeps a bool, not an index.
  priceStatus_ = new QButtonGroup(box);
  auto* fixed = new QRadioButton(QStringLiteral("Fixed Price"), box);
  auto* open = new QRadioButton(QStringLiteral("Opend Price"), box);
  // The user can only pick Fixed Price; showModel still checks this button when the model's
  // fixedPrice is false.
  open->setEnabled(false);
  priceStatus_->addButton(fixed, 0);
  priceStatus_->addButton(open, 1);
  connect(priceStatus_, &QButtonGroup::idClicked, this, [this](int id) { model_.fixedPrice = id == 0; });
  auto* status = new QHBoxLayout;
  status->addWidget(fixed);
  status->addWidget(open);
  layout->addLayout(status);

  pluDepartment_ = numberCombo(box, QStringLiteral("pluDepartmentCombo"));
  connect(pluDepartment_, &QComboBox::activated, this, [this](int index) { model_.pluDepartmentChoice = index; });
  auto* departmentForm = new QFormLayout;
  departmentForm->addRow(QStringLiteral("Department :"), pluDepartment_);
  layout->addLayout(departmentForm);

  auto* enter = new QPushButton(QStringLiteral("Click here to enter your input"), box);
  enter->setObjectName(QStringLiteral("enterPlu"));
  connect(enter, &QPushButton::clicked, this, [this] { report(model_.enterPlu()); });
  auto* clear = new QPushButton(QStringLiteral("Clear all PLU prices"), box);
  clear->setObjectName(QStringLiteral("clearPlu"));
  connect(clear, &QPushButton::clicked, this, [this] {
    model_.clearAllPlu();
    showModel();
  });
  layout->addWidget(enter);
  layout->addWidget(clear);

  pluList_ = list(box, QStringLiteral("pluList"),
                  {QStringLiteral("Num"), QStringLiteral("Price"), QStringLiteral("Status"), QStringLiteral("Department")},
                  kPluCount, 1);
  connect(pluList_, &QTableWidget::cellClicked, this, [this](int row) {
    model_.selectPluRow(row);
    showModel();
  });
  layout->addWidget(pluList_, 1);
  return box;
}

// Pushes every model field into its control: radio checks, combo indexes, edit texts and both
// tables.
void CSettingsDlg::showModel() {
  const auto check = [](QButtonGroup* group, int id) {
    // An id with no button, as an out-of-range value gives, leaves that group as it was.
    if (QAbstractButton* button = group->button(id)) button->setChecked(true);
  };
  check(operateModes_, model_.operateMode);
  check(decimals_, model_.decimals);
  check(taxSystems_, model_.taxSystem);
  check(dateModes_, model_.dateMode);
  check(zeroPrice_, model_.zeroPriceRule);
  check(priceStatus_, model_.fixedPrice ? 0 : 1);
  department_->setCurrentIndex(model_.departmentChoice);
  taxStatus_->setCurrentIndex(model_.taxStatusChoice);
  pluDepartment_->setCurrentIndex(model_.pluDepartmentChoice);
  for (const auto& [edit, value] : edits_) {
    // Signals are blocked while the text is replaced, so no handler sees the refresh.
    const QSignalBlocker blocker(edit);
    edit->setText(text(*value));
  }
  showLists();
}

// Rewrites every row of both tables, numbering from 1; the model's row texts must hold at least
// kDepartmentCount and kPluCount entries.
void CSettingsDlg::showLists() {
  for (int row = 0; row < kDepartmentCount; ++row) {
    const DepartmentRowText& texts = model_.departmentRows()[static_cast<std::size_t>(row)];
    setRow(departmentList_, row, {QString::number(row + 1), text(texts.tax), text(texts.price)});
  }
  for (int row = 0; row < kPluCount; ++row) {
    const PluRowText& texts = model_.pluRows()[static_cast<std::size_t>(row)];
    setRow(pluList_, row, {QString::number(row + 1), text(texts.price), text(texts.status), text(texts.department)});
  }
}

// A message means the model refused and is shown in a box; none means success, and only the tables
// redraw.
void CSettingsDlg::report(const std::optional<std::string>& message) {
  if (message) {
    showRegisterMessage(this, text(*message));
    return;
  }
  showLists();
}

// A refusal from validation or from the saver shows its message and keeps the dialog open; without
// a saver, validation alone decides.
void CSettingsDlg::accept() {
  auto accepted = model_.accept();
  if (const auto* message = std::get_if<std::string>(&accepted)) {
    showRegisterMessage(this, text(*message));
    return;
  }
  if (saver_) {
    // Any returned text counts as failure, even an empty one.
    if (const auto error = saver_(std::get<RegisterSettings>(accepted))) {
      showRegisterMessage(this, text(*error));
      return;
    }
  }
  QDialog::accept();
}

// Training and the sales folder are not in model_: setChoices fills them, choices() reads them,
// and loading programming leaves them alone.
QGroupBox* CSettingsDlg::registerGroup() {
  auto* box = new QGroupBox(QStringLiteral("Training, sales data and programming backup"), this);
  auto* layout = new QHBoxLayout(box);
  training_ = new QCheckBox(QStringLiteral("&Training mode (sales do not count)"), box);
  training_->setObjectName(QStringLiteral("trainingBox"));
  salesFolder_ = new QLineEdit(box);
  salesFolder_->setObjectName(QStringLiteral("salesFolderField"));
  salesFolder_->setPlaceholderText(QStringLiteral("no export"));
  auto* choose = new QPushButton(QStringLiteral("C&hoose..."), box);
  connect(choose, &QPushButton::clicked, this, [this] {
    // Opens at the folder typed so far; a cancelled choice returns empty and keeps the text.
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Sales data folder"), salesFolder_->text());
    if (!folder.isEmpty()) salesFolder_->setText(folder);
  });
  auto* save = new QPushButton(QStringLiteral("&Save programming..."), box);
  save->setObjectName(QStringLiteral("saveProgrammingButton"));
  connect(save, &QPushButton::clicked, this, [this] {
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Save programming"),
                                                      QStringLiteral("programming.ini"), QStringLiteral("Programming (*.ini)"));
    if (!file.isEmpty()) report(saveProgramming(file.toStdString()));
  });
  auto* load = new QPushButton(QStringLiteral("L&oad programming..."), box);
  load->setObjectName(QStringLiteral("loadProgrammingButton"));
  connect(load, &QPushButton::clicked, this, [this] {
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Load programming"), QString(),
                                                      QStringLiteral("Programming (*.ini);;All files (*)"));
    // A successful load replaces the model and refreshes every control; report then redraws the
    // tables again.
    if (!file.isEmpty()) report(loadProgramming(file.toStdString()));
  });
  layout->addWidget(training_);
  layout->addWidget(new QLabel(QStringLiteral("X/Z sales data (CSV) to:"), box));
  layout->addWidget(salesFolder_, 1);
  layout->addWidget(choose);
  layout->addWidget(save);
  layout->addWidget(load);
  return box;
}

void CSettingsDlg::setChoices(const RegisterChoices& choices) {
  training_->setChecked(choices.training);
  salesFolder_->setText(choices.salesFolder ? QString::fromStdString(choices.salesFolder->string()) : QString());
}

RegisterChoices CSettingsDlg::choices() const {
  RegisterChoices choices;
  choices.training = training_->isChecked();
  // Trimmed, so a field of only spaces means no export and salesFolder stays unset.
  const QString folder = salesFolder_->text().trimmed();
  if (!folder.isEmpty()) choices.salesFolder = folder.toStdString();
  return choices;
}

// Writes the current entries, validated as Save does; a refusal is returned and nothing is
// written.
std::optional<std::string> CSettingsDlg::saveProgramming(const std::filesystem::path& file) {
  auto current = model_.accept();
  if (const auto* message = std::get_if<std::string>(&current)) return *message;
  int errorNumber = 0;
  if (!zentivo::settings::writeFileAtomically(file, cli::programmingText(std::get<RegisterSettings>(current)), nullptr,
                                              &errorNumber)) {
    return couldNotWriteMessage(file, errorNumber);
  }
  return std::nullopt;
}

std::optional<std::string> CSettingsDlg::loadProgramming(const std::filesystem::path& file) {
  // One byte past the limit is read to tell an oversized file: exactly kMostIniFileBytes passes,
  // one byte more is refused.
  const RegularFileRead read =
      readRegularFile(file, static_cast<std::size_t>(zentivo::settings::kMostIniFileBytes) + 1);
  if (read.error) return read.error;
  if (read.missing) return couldNotOpenMessage(file, ENOENT);
  if (read.bytes.size() > zentivo::settings::kMostIniFileBytes) return file.string() + " is larger than 1 MiB";
  auto current = model_.accept();
  // readProgramming starts from the current entries when they validate, otherwise from default
  // RegisterSettings.
  const RegisterSettings base =
      std::holds_alternative<RegisterSettings>(current) ? std::get<RegisterSettings>(current) : RegisterSettings{};
  const cli::ProgrammingRead programming = cli::readProgramming(read.bytes, base);
  // A parse failure leaves the model and every control as they were.
  if (!programming.settings) return file.string() + " " + programming.error + "; nothing was changed.";
  // Assignment keeps model_ at one address, so the references held by the radio groups and line
  // edits stay valid across the load.
  model_ = SettingsDialogModel(*programming.settings);
  showModel();
  return std::nullopt;
}

}  // namespace tolvarin::ui
