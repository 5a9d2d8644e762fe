/*
 * Checks mapKey, which turns a key event into a KeyAction using the chosen external keypad model
 * and a KeyMapState. The KeyAction is either a list of engine operation names, a window command,
 * or empty when the calculator does not use the key. Each table case starts with fresh state.
 * Separate tests carry one state through several calls to show keys whose meaning depends on an
 * earlier key: an LS-120 Shift that swallows the next minus, and Print Screen acting on release.
 * isWindowShortcut and isTextEditingKey are checked on their own, the second deciding which keys
 * text boxes keep.
 */
#include "ui/keymap/key_map.h"

#include <gtest/gtest.h>

#include <ostream>
#include "testing/case_name.h"

namespace zentivo::ui {
namespace {

// One table row. name is both the printed label and the source of the test's suffix. expected is
// checked by its command and its keys, and keypad picks the external keypad model in use.
struct KeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  ExternalKeypad keypad;
  KeyAction expected;
};

// Shorthands for the expected results: keys() for engine operations, command() for a window
// command. An empty KeyAction{} means no action.
KeyAction keys(QStringList operations) { return KeyAction::engine(std::move(operations)); }
KeyAction command(WindowCommand c) { return KeyAction::window(c); }

const Qt::KeyboardModifiers kNone = Qt::NoModifier;
const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
// Qt sets KeypadModifier on keys from the numeric keypad, which is how keypad and main-row keys
// with the same key code are told apart.
const Qt::KeyboardModifiers kPad = Qt::KeypadModifier;

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyMapTest : public ::testing::TestWithParam<KeyCase> {};

// A new KeyMapState for each case means no row inherits a pending swallow from another. The third
// event field is false, so every row is a key press, not a release.
TEST_P(KeyMapTest, MapsKeyToOperation) {
  const KeyCase& c = GetParam();
  KeyMapState state;
  const KeyAction action = mapKey({c.key, c.modifiers, false}, c.keypad, state);
  EXPECT_EQ(action.command, c.expected.command) << c.name;
  EXPECT_EQ(action.keys, c.expected.keys) << c.name;
}

// Rows worth noting. F12 types two zeros. A keypad comma is the decimal point. Shift+F10 opens the
// program menu while plain F10 maps to nothing. Keypad keys without Num Lock arrive as Up, Insert
// or Clear and give NumLockWarning. Plain cursor keys do nothing unless a keypad model is chosen.
// The LS-120 remaps Enter, Shift, keypad plus and the arrows. The DK 100i shares the arrow memory
// keys but keeps Enter as EQU and keypad plus as ADD.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, KeyMapTest,
    ::testing::Values(
        KeyCase{"digit main row", Qt::Key_7, kNone, ExternalKeypad::None, keys({"7"})},
        KeyCase{"digit keypad", Qt::Key_3, kPad, ExternalKeypad::None, keys({"3"})},
        KeyCase{"F12 is two zeros", Qt::Key_F12, kNone, ExternalKeypad::None, keys({"0", "0"})},
        KeyCase{"point", Qt::Key_Period, kPad, ExternalKeypad::None, keys({"DECIMAL"})},
        KeyCase{"keypad comma is the point", Qt::Key_Comma, kPad, ExternalKeypad::None, keys({"DECIMAL"})},
        KeyCase{"shift and = adds", Qt::Key_Plus, kShift, ExternalKeypad::None, keys({"ADD"})},
        KeyCase{"= alone totals", Qt::Key_Equal, kNone, ExternalKeypad::None, keys({"EQU"})},
        KeyCase{"enter totals", Qt::Key_Enter, kPad, ExternalKeypad::None, keys({"EQU"})},
        KeyCase{"minus", Qt::Key_Minus, kNone, ExternalKeypad::None, keys({"SUB"})},
        KeyCase{"shift and 8 multiplies", Qt::Key_Asterisk, kShift, ExternalKeypad::None, keys({"MUL"})},
        KeyCase{"slash divides", Qt::Key_Slash, kNone, ExternalKeypad::None, keys({"DIV"})},
        KeyCase{"question mark key divides", Qt::Key_Question, kShift, ExternalKeypad::None, keys({"DIV"})},
        KeyCase{"shift and 5 is percent", Qt::Key_Percent, kShift, ExternalKeypad::None, keys({"PERC"})},
        KeyCase{"shift and ` is the sign", Qt::Key_AsciiTilde, kShift, ExternalKeypad::None, keys({"POSNEG"})},
        KeyCase{"backspace", Qt::Key_Backspace, kNone, ExternalKeypad::None, keys({"BACK"})},
        KeyCase{"delete is counted by the engine", Qt::Key_Delete, kNone, ExternalKeypad::None, keys({"DEL"})},
        KeyCase{"ctrl delete", Qt::Key_Delete, kCtrl, ExternalKeypad::None, keys({"CTRL+DEL"})},
        KeyCase{"escape", Qt::Key_Escape, kNone, ExternalKeypad::None, command(WindowCommand::Escape)},
        KeyCase{"F1 help", Qt::Key_F1, kNone, ExternalKeypad::None, command(WindowCommand::Help)},
        KeyCase{"ctrl A floating", Qt::Key_A, kCtrl, ExternalKeypad::None, command(WindowCommand::FloatingDecimals)},
        KeyCase{"ctrl F floating", Qt::Key_F, kCtrl, ExternalKeypad::None, command(WindowCommand::FloatingDecimals)},
        KeyCase{"ctrl C copies the display", Qt::Key_C, kCtrl, ExternalKeypad::None, keys({"CPRES"})},
        KeyCase{"ctrl H options", Qt::Key_H, kCtrl, ExternalKeypad::None, command(WindowCommand::OpenOptions)},
        KeyCase{"ctrl I stamp", Qt::Key_I, kCtrl, ExternalKeypad::None, command(WindowCommand::DateStamp)},
        KeyCase{"ctrl J reopens", Qt::Key_J, kCtrl, ExternalKeypad::None, command(WindowCommand::ReopenLastScreen)},
        KeyCase{"ctrl K scientific keypad", Qt::Key_K, kCtrl, ExternalKeypad::None,
                command(WindowCommand::ToggleScientific)},
        KeyCase{"ctrl L formulas", Qt::Key_L, kCtrl, ExternalKeypad::None, command(WindowCommand::FormulaPanel)},
        KeyCase{"F9 speaks the tape", Qt::Key_F9, kNone, ExternalKeypad::None, command(WindowCommand::SpeakTape)},
        KeyCase{"menu key program menu", Qt::Key_Menu, kNone, ExternalKeypad::None,
                command(WindowCommand::ProgramMenu)},
        KeyCase{"shift F10 program menu", Qt::Key_F10, kShift, ExternalKeypad::None,
                command(WindowCommand::ProgramMenu)},
        KeyCase{"F10 alone is not ours", Qt::Key_F10, kNone, ExternalKeypad::None, KeyAction{}},
        KeyCase{"ctrl keypad * reopens", Qt::Key_Asterisk, kCtrl | kPad, ExternalKeypad::None,
                command(WindowCommand::ReopenLastScreen)},
        KeyCase{"ctrl M memory plus", Qt::Key_M, kCtrl, ExternalKeypad::None, keys({"M+"})},
        KeyCase{"ctrl R memory recall", Qt::Key_R, kCtrl, ExternalKeypad::None, keys({"MR"})},
        KeyCase{"ctrl S status bar", Qt::Key_S, kCtrl, ExternalKeypad::None, command(WindowCommand::ToggleStatusBar)},
        KeyCase{"ctrl T tape focus", Qt::Key_T, kCtrl, ExternalKeypad::None, command(WindowCommand::ToggleTapeFocus)},
        KeyCase{"ctrl U currency", Qt::Key_U, kCtrl, ExternalKeypad::None, command(WindowCommand::Currency)},
        KeyCase{"ctrl V voice", Qt::Key_V, kCtrl, ExternalKeypad::None, command(WindowCommand::ToggleVoice)},
        KeyCase{"ctrl X tax", Qt::Key_X, kCtrl, ExternalKeypad::None, keys({"TAX"})},
        KeyCase{"letters are not calculator keys", Qt::Key_Q, kNone, ExternalKeypad::None, KeyAction{}},
        KeyCase{"keypad 8 without num lock", Qt::Key_Up, kPad, ExternalKeypad::None,
                command(WindowCommand::NumLockWarning)},
        KeyCase{"keypad 0 without num lock", Qt::Key_Insert, kPad, ExternalKeypad::None,
                command(WindowCommand::NumLockWarning)},
        KeyCase{"keypad 5 without num lock", Qt::Key_Clear, kPad, ExternalKeypad::None,
                command(WindowCommand::NumLockWarning)},
        KeyCase{"ctrl shift S saves the tape", Qt::Key_S, kCtrl | Qt::ShiftModifier, ExternalKeypad::None,
                command(WindowCommand::SaveTape)},
        KeyCase{"ctrl shift O opens a tape", Qt::Key_O, kCtrl | Qt::ShiftModifier, ExternalKeypad::None,
                command(WindowCommand::OpenTape)},
        KeyCase{"shift insert pastes", Qt::Key_Insert, kShift, ExternalKeypad::None, command(WindowCommand::Paste)},
        KeyCase{"ctrl V stays the voice toggle", Qt::Key_V, kCtrl, ExternalKeypad::None,
                command(WindowCommand::ToggleVoice)},
        KeyCase{"cursor keys do nothing without a keypad model", Qt::Key_Up, kNone, ExternalKeypad::None, KeyAction{}},
        KeyCase{"LS-120 enter adds", Qt::Key_Return, kNone, ExternalKeypad::CanonLS120, keys({"ADD"})},
        KeyCase{"LS-120 shift totals", Qt::Key_Shift, kShift, ExternalKeypad::CanonLS120, keys({"EQU"})},
        KeyCase{"LS-120 keypad plus is percent", Qt::Key_Plus, kPad, ExternalKeypad::CanonLS120, keys({"PERC"})},
        KeyCase{"LS-120 left recalls", Qt::Key_Left, kNone, ExternalKeypad::CanonLS120, keys({"MR"})},
        KeyCase{"LS-120 up adds to memory", Qt::Key_Up, kNone, ExternalKeypad::CanonLS120, keys({"M+"})},
        KeyCase{"LS-120 right clears memory", Qt::Key_Right, kNone, ExternalKeypad::CanonLS120, keys({"MC"})},
        KeyCase{"LS-120 down subtracts from memory", Qt::Key_Down, kNone, ExternalKeypad::CanonLS120, keys({"MS"})},
        KeyCase{"DK 100i arrows are memory keys", Qt::Key_Left, kNone, ExternalKeypad::CanonDK100i, keys({"MR"})},
        KeyCase{"DK 100i enter still totals", Qt::Key_Return, kNone, ExternalKeypad::CanonDK100i, keys({"EQU"})},
        KeyCase{"DK 100i keypad plus still adds", Qt::Key_Plus, kPad, ExternalKeypad::CanonDK100i, keys({"ADD"})}),
    [](const ::testing::TestParamInfo<KeyCase>& testCase) { return zentivo::test_names::caseName(testCase.param.name); });

// On the LS-120, Shift gives EQU and leaves the state set. The next minus returns Swallow instead
// of SUB, and the minus after that is SUB again, so exactly one minus is swallowed.
TEST(KeyMap, CanonShiftSwallowsOneMinus) {
  KeyMapState state;
  EXPECT_EQ(mapKey({Qt::Key_Shift, Qt::ShiftModifier}, ExternalKeypad::CanonLS120, state), keys({"EQU"}));
  EXPECT_EQ(mapKey({Qt::Key_Minus, Qt::NoModifier}, ExternalKeypad::CanonLS120, state).command,
            WindowCommand::Swallow);
  EXPECT_EQ(mapKey({Qt::Key_Minus, Qt::NoModifier}, ExternalKeypad::CanonLS120, state), keys({"SUB"}));
}

// The 4 between the Shift and the minus ends the pending swallow, so the minus maps to SUB
// straight away.
TEST(KeyMap, CanonSwallowEndsAtAnyOtherKey) {
  KeyMapState state;
  mapKey({Qt::Key_Shift, Qt::ShiftModifier}, ExternalKeypad::CanonLS120, state);
  mapKey({Qt::Key_4, Qt::NoModifier}, ExternalKeypad::CanonLS120, state);
  EXPECT_EQ(mapKey({Qt::Key_Minus, Qt::NoModifier}, ExternalKeypad::CanonLS120, state), keys({"SUB"}));
}

// The third event field marks a release. Pressing Print gives Swallow and releasing it gives
// PrintTape. Releasing an ordinary key such as 5 gives no command.
TEST(KeyMap, PrintScreenActsOnRelease) {
  KeyMapState state;
  EXPECT_EQ(mapKey({Qt::Key_Print, Qt::NoModifier, false}, ExternalKeypad::None, state).command, WindowCommand::Swallow);
  EXPECT_EQ(mapKey({Qt::Key_Print, Qt::NoModifier, true}, ExternalKeypad::None, state).command,
            WindowCommand::PrintTape);
  EXPECT_EQ(mapKey({Qt::Key_5, Qt::NoModifier, true}, ExternalKeypad::None, state).command, WindowCommand::None);
}

// Only Ctrl combinations with a calculator meaning count. Ctrl+T and Ctrl+C do, plain T does not,
// and neither does Ctrl+Q, which maps to nothing.
TEST(KeyMap, OnlyCtrlShortcutsAreWindowShortcuts) {
  EXPECT_TRUE(isWindowShortcut({Qt::Key_T, Qt::ControlModifier}));
  EXPECT_TRUE(isWindowShortcut({Qt::Key_C, Qt::ControlModifier}));
  EXPECT_FALSE(isWindowShortcut({Qt::Key_T, Qt::NoModifier}));
  EXPECT_FALSE(isWindowShortcut({Qt::Key_Q, Qt::ControlModifier}));
}

// editing is true when a text box should keep the key for its own editing.
struct EditingKeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  bool editing;
};

void PrintTo(const EditingKeyCase& c, std::ostream* out) { *out << c.name; }

class TextEditingKeyTest : public ::testing::TestWithParam<EditingKeyCase> {};

// isTextEditingKey is given only the key and its modifiers, with no keypad model or state.
TEST_P(TextEditingKeyTest, TextBoxesKeepTheirEditingKeys) {
  EXPECT_EQ(isTextEditingKey({GetParam().key, GetParam().modifiers}), GetParam().editing) << GetParam().name;
}

// Ctrl+A, C, X and V count as editing keys here even though mapKey gives each a calculator
// meaning, so the two sets overlap. Keypad Home and Shift-selection keys count too. Ctrl+T,
// Ctrl+J, Ctrl+Delete, Alt+Home, Print and plain letters do not.
INSTANTIATE_TEST_SUITE_P(
    Keys, TextEditingKeyTest,
    ::testing::Values(EditingKeyCase{"ctrl A select all", Qt::Key_A, kCtrl, true},
                      EditingKeyCase{"ctrl C copy", Qt::Key_C, kCtrl, true},
                      EditingKeyCase{"ctrl X cut", Qt::Key_X, kCtrl, true},
                      EditingKeyCase{"ctrl V paste", Qt::Key_V, kCtrl, true},
                      EditingKeyCase{"ctrl Z undo", Qt::Key_Z, kCtrl, true},
                      EditingKeyCase{"ctrl shift Z redo", Qt::Key_Z, kCtrl | Qt::ShiftModifier, true},
                      EditingKeyCase{"home", Qt::Key_Home, kNone, true},
                      EditingKeyCase{"shift end", Qt::Key_End, Qt::ShiftModifier, true},
                      EditingKeyCase{"keypad home", Qt::Key_Home, kPad, true},
                      EditingKeyCase{"shift left", Qt::Key_Left, Qt::ShiftModifier, true},
                      EditingKeyCase{"shift insert paste", Qt::Key_Insert, Qt::ShiftModifier, true},
                      EditingKeyCase{"ctrl insert copy", Qt::Key_Insert, kCtrl, true},
                      EditingKeyCase{"shift delete cut", Qt::Key_Delete, Qt::ShiftModifier, true},
                      EditingKeyCase{"plain A is typing", Qt::Key_A, kNone, false},
                      EditingKeyCase{"ctrl T tape focus", Qt::Key_T, kCtrl, false},
                      EditingKeyCase{"ctrl J reopen", Qt::Key_J, kCtrl, false},
                      EditingKeyCase{"ctrl delete clears all", Qt::Key_Delete, kCtrl, false},
                      EditingKeyCase{"alt home", Qt::Key_Home, Qt::AltModifier, false},
                      EditingKeyCase{"print", Qt::Key_Print, kNone, false}),
    [](const ::testing::TestParamInfo<EditingKeyCase>& testCase) { return zentivo::test_names::caseName(testCase.param.name); });

}  // namespace
}  // namespace zentivo::ui
