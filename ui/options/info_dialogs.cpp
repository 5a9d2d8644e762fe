/*
 * Shows the options sheet's information texts as a modal dialog chosen by topic. The texts sit in
 * one table keyed by InfoTopic. showInfoDialog scans it and, for the first matching entry, builds
 * a dialog with a wrapped label and an OK button. It shows the dialog through exec() or through
 * the caller's `run` callback, and a topic with no entry shows nothing.
 */
#include "ui/options/info_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>
#include <array>

namespace zentivo::ui {
namespace {

struct InfoText {
  InfoTopic topic;
  const char* title;
  const char* text;
};

// Entries are looked up by topic, not by position, so their order need not follow the enum;
// EmulationModes and AddingMachineMode share a title.
constexpr std::array kInfoTexts{
    InfoText{InfoTopic::EmulationModes, "Calculator vs. Adding Machine vs. Spreadsheet Emulation Modes",
             "Calculator mode works like a pocket calculator: you type 10 + 2 = and the result is 12.\n\n"
             "Adding Machine mode works like a printing adding machine: the sign key belongs to the number "
             "you just typed. Type 10 + 2 + and press = (or Enter) for the total. Press - after a number to "
             "subtract it.\n\n"
             "Spreadsheet mode hands the keys to the VemoSpreadsheet grid."},
    InfoText{InfoTopic::AddingMachineMode, "Calculator vs. Adding Machine vs. Spreadsheet Emulation Modes",
             "In Adding Machine mode the sign key belongs to the number just typed: type 10 + 2 + and then "
             "press = (or Enter) for the total.\n\nIn Calculator mode you type 10 + 2 = instead."},
    InfoText{InfoTopic::EditingTape, "Information about Editing Paper Tape",
             "You can click into the paper tape and type a description beside any number, such as an "
             "invoice number or a note. Press Ctrl+T to move the keyboard between the display and the "
             "tape.\n\nChanging a number on the tape does not change any total: the calculator never reads "
             "the tape back."},
    InfoText{InfoTopic::CostSellMargin, "Information about Cost, Sell and Margin",
             "The margin is always the margin on the selling price: (sell - cost) / sell.\n\n"
             "1.  Enter the selling price, press SELL, enter the margin %, press MAR: the cost price.\n"
             "2.  Enter the cost price, press COST, enter the margin %, press MAR: the selling price.\n"
             "3=  Enter the cost price, press COST, enter the selling price, press SELL: the margin %."},
    InfoText{InfoTopic::TaxKeys, "Information about  Tax keys.....",
             "The TAX key (Ctrl+X) adds every enabled tax of the list to the displayed price and prints "
             "each tax and the total with tax on the tape.\n\nA tax marked \"Apply On Taxes\" is charged on "
             "the price plus the taxes listed before it. The order of the list is the order in which the "
             "taxes are applied."},
};

}  // namespace

// The dialog lives on the stack for this call only, so `run` must show it before returning; its
// result is ignored, and the function returns nothing.
void showInfoDialog(QWidget* parent, InfoTopic topic, const std::function<int(QDialog&)>& run) {
  for (const auto& info : kInfoTexts) {
    if (info.topic != topic) continue;
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("infoDialog"));
    dialog.setWindowTitle(QString::fromUtf8(info.title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QLabel(QString::fromUtf8(info.text), &dialog);
    text->setWordWrap(true);
    // Keeps word wrapping from squeezing the text into a narrow column.
    text->setMinimumWidth(380);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    // OK is the only button, so accepting is the one way out besides closing the window.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    if (run) {
      run(dialog);
    } else {
      dialog.exec();
    }
    // Stops at the first entry with this topic.
    return;
  }
}

}  // namespace zentivo::ui
