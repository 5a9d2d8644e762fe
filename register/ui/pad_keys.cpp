/*
 * Holds the register pad's key table and the keyboard map, and turns a keyboard press into a pad
 * action. padKeys hands out the fixed table of 38 keys, each with its faces, caption, grid place,
 * style and spoken name. actionForKeyboard looks non-digit keys up in a separate letter table and
 * treats digit keys by whether they come from the number pad. The shortcut texts in the key table
 * are only what the chart shows; the keys that act are those in kLetterKeys plus the digit rule,
 * so a shortcut changed in one table must be changed in the other.
 */
#include "register/ui/pad_keys.h"

#include <array>

namespace tolvarin::ui {
namespace {

using zentivo::ui::KeyStyle;
using RK = RegisterKey;
using PC = PadCommand;

// Five rows of eight: functions on the left, the number pad, two columns of
// departments, the tenders on the right.
constexpr std::array kPadKeys{
    PadKey{"HELPU", "HELPD", "Help", PC::Help, 0, 0, 1, KeyStyle::Panel, "H", "Help"},
    PadKey{"PRINTU", "PRINTD", "Print", PC::Print, 0, 1, 1, KeyStyle::Panel, "P", "Print"},
    PadKey{"CU", "CD", "C", RK::ClearEntry, 0, 2, 1, KeyStyle::Clear, "C", "Clear entry"},
    PadKey{"CLEARU", "CLEARD", "Clear", RK::Clear, 0, 3, 1, KeyStyle::Clear, "Esc", "Clear"},
    PadKey{"feedU", "feedD", "feed", RK::Feed, 0, 4, 1, KeyStyle::Memory, "Space", "Paper feed"},
    PadKey{"ClerkU", "ClerkD", "clerk", PC::Clerk, 0, 5, 1, KeyStyle::Panel, "L", "Clerk"},
    PadKey{"setU", "setD", "Setting", PC::Settings, 0, 6, 1, KeyStyle::Panel, "J", "Settings"},
    PadKey{"RAU", "RAD", "RA", RK::ReceivedOnAccount, 0, 7, 1, KeyStyle::Function, "A", "Received on account"},

    PadKey{"taxU", "taxD", "tax\nshift", RK::TaxShift, 1, 0, 1, KeyStyle::Operator, "F", "Tax shift"},
    PadKey{"disU", "disD", "-%", RK::Discount, 1, 1, 1, KeyStyle::Operator, "D", "Discount percent"},
    PadKey{"7F", "7D", "7", RK::Digit7, 1, 2, 1, KeyStyle::Digit, "Num 7", "7"},
    PadKey{"8F", "8D", "8", RK::Digit8, 1, 3, 1, KeyStyle::Digit, "Num 8", "8"},
    PadKey{"9F", "9D", "9", RK::Digit9, 1, 4, 1, KeyStyle::Digit, "Num 9", "9"},
    PadKey{"4U2", "4D2", "4", RK::Department4, 1, 5, 1, KeyStyle::Special, "4", "Department 4"},
    PadKey{"8U2", "8D2", "8", RK::Department8, 1, 6, 1, KeyStyle::Special, "8", "Department 8"},
    PadKey{"poU", "poD", "PO", RK::PaidOut, 1, 7, 1, KeyStyle::Function, "Z", "Paid out"},

    PadKey{"voidU", "voidD", "void", RK::Void, 2, 0, 1, KeyStyle::Operator, "W", "Void"},
    PadKey{"refU", "refD", "ref/-", RK::Refund, 2, 1, 1, KeyStyle::Operator, "S", "Refund"},
    PadKey{"4F", "4D", "4", RK::Digit4, 2, 2, 1, KeyStyle::Digit, "Num 4", "4"},
    PadKey{"5F", "5D", "5", RK::Digit5, 2, 3, 1, KeyStyle::Digit, "Num 5", "5"},
    PadKey{"6F", "6D", "6", RK::Digit6, 2, 4, 1, KeyStyle::Digit, "Num 6", "6"},
    PadKey{"3U2", "3D2", "3", RK::Department3, 2, 5, 1, KeyStyle::Special, "3", "Department 3"},
    PadKey{"7U2", "7D2", "7", RK::Department7, 2, 6, 1, KeyStyle::Special, "7", "Department 7"},
    PadKey{"CheckU", "CheckD", "check", RK::Check, 2, 7, 1, KeyStyle::Function, "K", "Check"},

    PadKey{"qtyU", "qtyD", "qty\n/time", RK::Quantity, 3, 0, 1, KeyStyle::Operator, "Q", "Quantity or time"},
    PadKey{"pluU", "pluD", "PLU", RK::Plu, 3, 1, 1, KeyStyle::Operator, "X", "Price look-up"},
    PadKey{"1F", "1D", "1", RK::Digit1, 3, 2, 1, KeyStyle::Digit, "Num 1", "1"},
    PadKey{"2F", "2D", "2", RK::Digit2, 3, 3, 1, KeyStyle::Digit, "Num 2", "2"},
    PadKey{"3F", "3D", "3", RK::Digit3, 3, 4, 1, KeyStyle::Digit, "Num 3", "3"},
    PadKey{"2U2", "2D2", "2", RK::Department2, 3, 5, 1, KeyStyle::Special, "2", "Department 2"},
    PadKey{"6U2", "6D2", "6", RK::Department6, 3, 6, 1, KeyStyle::Special, "6", "Department 6"},
    PadKey{"ChargeU", "ChargeD", "charge", RK::Charge, 3, 7, 1, KeyStyle::Function, "G", "Charge"},

    PadKey{"STU", "STD", "ST\n#INS", RK::Subtotal, 4, 0, 2, KeyStyle::Operator, ".", "Subtotal"},
    PadKey{"0F", "0D", "0", RK::Digit0, 4, 2, 2, KeyStyle::Digit, "Num 0", "0"},
    PadKey{"00U", "00D", "00", RK::DoubleZero, 4, 4, 1, KeyStyle::Digit, "", "Double zero"},
    PadKey{"1U2", "1D2", "1", RK::Department1, 4, 5, 1, KeyStyle::Special, "1", "Department 1"},
    PadKey{"5U2", "5D2", "5", RK::Department5, 4, 6, 1, KeyStyle::Special, "5", "Department 5"},
    PadKey{"TotalU", "TotalD", "Total", RK::Cash, 4, 7, 1, KeyStyle::Total, "Enter", "Total, cash"},
};

// Pairs a Qt key code with the pad action it triggers; only keys other than digits are listed
// here.
struct LetterKey {
  int key;
  PadAction action;
};

// Searched in order and the first match wins, so each key code should appear once; Enter and
// Return both give the cash total, and the pad's "00" key has no keyboard entry.
constexpr std::array kLetterKeys{
    LetterKey{Qt::Key_X, RK::Plu},
    LetterKey{Qt::Key_Q, RK::Quantity},
    LetterKey{Qt::Key_W, RK::Void},
    LetterKey{Qt::Key_S, RK::Refund},
    LetterKey{Qt::Key_D, RK::Discount},
    LetterKey{Qt::Key_F, RK::TaxShift},
    LetterKey{Qt::Key_Period, RK::Subtotal},
    LetterKey{Qt::Key_Enter, RK::Cash},
    LetterKey{Qt::Key_Return, RK::Cash},
    LetterKey{Qt::Key_G, RK::Charge},
    LetterKey{Qt::Key_K, RK::Check},
    LetterKey{Qt::Key_A, RK::ReceivedOnAccount},
    LetterKey{Qt::Key_Z, RK::PaidOut},
    LetterKey{Qt::Key_C, RK::ClearEntry},
    LetterKey{Qt::Key_Escape, RK::Clear},
    LetterKey{Qt::Key_Space, RK::Feed},
    LetterKey{Qt::Key_L, PC::Clerk},
    LetterKey{Qt::Key_J, PC::Settings},
    LetterKey{Qt::Key_H, PC::Help},
    LetterKey{Qt::Key_P, PC::Print},
};

}  // namespace

// The span views a static constexpr array, so it stays valid for the whole run, in the table's
// order, row by row.
std::span<const PadKey> padKeys() { return kPadKeys; }

std::optional<PadAction> actionForKeyboard(int key, Qt::KeyboardModifiers modifiers) {
  // A press with Ctrl, Alt or Meta held gives nothing; Shift is not checked, and Qt reports a
  // letter's key code the same with or without it.
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    // Qt's digit key codes are consecutive, so Key_7 minus Key_0 gives 7.
    const int digit = key - Qt::Key_0;
    // The number pad types digits; the row above the letters picks departments 1..8.
    if (modifiers & Qt::KeypadModifier) return digitKey(digit);
    // Top-row 3 gives departmentKey(3); top-row 9 and 0 give nothing, as the pad has only eight
    // departments.
    if (digit >= 1 && digit <= 8) return departmentKey(digit);
    return std::nullopt;
  }
  // Linear search over the twenty entries; a key found nowhere, such as a letter without a pad
  // key, gives nothing and the press is left to the focused widget.
  for (const LetterKey& letter : kLetterKeys) {
    if (letter.key == key) return letter.action;
  }
  return std::nullopt;
}

}  // namespace tolvarin::ui
