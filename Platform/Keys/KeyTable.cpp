/*
 * Holds one constant row for each key except `Key::none`, and answers questions about keys. A row
 * gives the key, its text, its Qt key, its position, its symbol and, for some, the Qt key it
 * reports with Shift. Exactly one of position and symbol is non-zero: letters, digits, punctuation
 * and the keypad's digits and operators go by position, the others by symbol. `keyOf` depends on
 * that split, as it takes a non-zero symbol to mean that the layout does not matter. The two range
 * tests at the end go by the order of the enum and not by the table.
 */
#include "Platform/Keys/KeyTable.h"

#include <xkbcommon/xkbcommon-keysyms.h>

using namespace Qt::StringLiterals;

namespace Platform {
namespace {

// Positions are the kernel's key codes plus 8, as every X server on Linux reports them.
constexpr KeyNames table[] = {
    {Key::a, "A"_L1, Qt::Key_A, 38},
    {Key::b, "B"_L1, Qt::Key_B, 56},
    {Key::c, "C"_L1, Qt::Key_C, 54},
    {Key::d, "D"_L1, Qt::Key_D, 40},
    {Key::e, "E"_L1, Qt::Key_E, 26},
    {Key::f, "F"_L1, Qt::Key_F, 41},
    {Key::g, "G"_L1, Qt::Key_G, 42},
    {Key::h, "H"_L1, Qt::Key_H, 43},
    {Key::i, "I"_L1, Qt::Key_I, 31},
    {Key::j, "J"_L1, Qt::Key_J, 44},
    {Key::k, "K"_L1, Qt::Key_K, 45},
    {Key::l, "L"_L1, Qt::Key_L, 46},
    {Key::m, "M"_L1, Qt::Key_M, 58},
    {Key::n, "N"_L1, Qt::Key_N, 57},
    {Key::o, "O"_L1, Qt::Key_O, 32},
    {Key::p, "P"_L1, Qt::Key_P, 33},
    {Key::q, "Q"_L1, Qt::Key_Q, 24},
    {Key::r, "R"_L1, Qt::Key_R, 27},
    {Key::s, "S"_L1, Qt::Key_S, 39},
    {Key::t, "T"_L1, Qt::Key_T, 28},
    {Key::u, "U"_L1, Qt::Key_U, 30},
    {Key::v, "V"_L1, Qt::Key_V, 55},
    {Key::w, "W"_L1, Qt::Key_W, 25},
    {Key::x, "X"_L1, Qt::Key_X, 53},
    {Key::y, "Y"_L1, Qt::Key_Y, 29},
    {Key::z, "Z"_L1, Qt::Key_Z, 52},
    {Key::digit0, "0"_L1, Qt::Key_0, 19, 0, Qt::Key_ParenRight},
    {Key::digit1, "1"_L1, Qt::Key_1, 10, 0, Qt::Key_Exclam},
    {Key::digit2, "2"_L1, Qt::Key_2, 11, 0, Qt::Key_At},
    {Key::digit3, "3"_L1, Qt::Key_3, 12, 0, Qt::Key_NumberSign},
    {Key::digit4, "4"_L1, Qt::Key_4, 13, 0, Qt::Key_Dollar},
    {Key::digit5, "5"_L1, Qt::Key_5, 14, 0, Qt::Key_Percent},
    {Key::digit6, "6"_L1, Qt::Key_6, 15, 0, Qt::Key_AsciiCircum},
    {Key::digit7, "7"_L1, Qt::Key_7, 16, 0, Qt::Key_Ampersand},
    {Key::digit8, "8"_L1, Qt::Key_8, 17, 0, Qt::Key_Asterisk},
    {Key::digit9, "9"_L1, Qt::Key_9, 18, 0, Qt::Key_ParenLeft},
    {Key::grave, "Grave"_L1, Qt::Key_QuoteLeft, 49, 0, Qt::Key_AsciiTilde},
    {Key::minus, "Minus"_L1, Qt::Key_Minus, 20, 0, Qt::Key_Underscore},
    {Key::equal, "Equal"_L1, Qt::Key_Equal, 21, 0, Qt::Key_Plus},
    {Key::leftBracket, "LeftBracket"_L1, Qt::Key_BracketLeft, 34, 0, Qt::Key_BraceLeft},
    {Key::rightBracket, "RightBracket"_L1, Qt::Key_BracketRight, 35, 0, Qt::Key_BraceRight},
    {Key::backslash, "Backslash"_L1, Qt::Key_Backslash, 51, 0, Qt::Key_Bar},
    {Key::semicolon, "Semicolon"_L1, Qt::Key_Semicolon, 47, 0, Qt::Key_Colon},
    {Key::apostrophe, "Apostrophe"_L1, Qt::Key_Apostrophe, 48, 0, Qt::Key_QuoteDbl},
    {Key::comma, "Comma"_L1, Qt::Key_Comma, 59, 0, Qt::Key_Less},
    {Key::period, "Period"_L1, Qt::Key_Period, 60, 0, Qt::Key_Greater},
    {Key::slash, "Slash"_L1, Qt::Key_Slash, 61, 0, Qt::Key_Question},
    {Key::keypad0, "Keypad0"_L1, Qt::Key_0, 90},
    {Key::keypad1, "Keypad1"_L1, Qt::Key_1, 87},
    {Key::keypad2, "Keypad2"_L1, Qt::Key_2, 88},
    {Key::keypad3, "Keypad3"_L1, Qt::Key_3, 89},
    {Key::keypad4, "Keypad4"_L1, Qt::Key_4, 83},
    {Key::keypad5, "Keypad5"_L1, Qt::Key_5, 84},
    {Key::keypad6, "Keypad6"_L1, Qt::Key_6, 85},
    {Key::keypad7, "Keypad7"_L1, Qt::Key_7, 79},
    {Key::keypad8, "Keypad8"_L1, Qt::Key_8, 80},
    {Key::keypad9, "Keypad9"_L1, Qt::Key_9, 81},
    {Key::keypadPlus, "KeypadPlus"_L1, Qt::Key_Plus, 86},
    {Key::keypadMinus, "KeypadMinus"_L1, Qt::Key_Minus, 82},
    {Key::keypadMultiply, "KeypadMultiply"_L1, Qt::Key_Asterisk, 63},
    {Key::keypadDivide, "KeypadDivide"_L1, Qt::Key_Slash, 106},
    {Key::keypadPeriod, "KeypadPeriod"_L1, Qt::Key_Period, 91},
    {Key::space, "Space"_L1, Qt::Key_Space, 0, XKB_KEY_space},
    {Key::tab, "Tab"_L1, Qt::Key_Tab, 0, XKB_KEY_Tab, Qt::Key_Backtab},
    {Key::escape, "Escape"_L1, Qt::Key_Escape, 0, XKB_KEY_Escape},
    {Key::returnKey, "Return"_L1, Qt::Key_Return, 0, XKB_KEY_Return},
    {Key::keypadEnter, "KeypadEnter"_L1, Qt::Key_Enter, 0, XKB_KEY_KP_Enter},
    {Key::backspace, "Backspace"_L1, Qt::Key_Backspace, 0, XKB_KEY_BackSpace},
    {Key::forwardDelete, "Delete"_L1, Qt::Key_Delete, 0, XKB_KEY_Delete},
    {Key::insert, "Insert"_L1, Qt::Key_Insert, 0, XKB_KEY_Insert},
    {Key::left, "Left"_L1, Qt::Key_Left, 0, XKB_KEY_Left},
    {Key::right, "Right"_L1, Qt::Key_Right, 0, XKB_KEY_Right},
    {Key::up, "Up"_L1, Qt::Key_Up, 0, XKB_KEY_Up},
    {Key::down, "Down"_L1, Qt::Key_Down, 0, XKB_KEY_Down},
    {Key::home, "Home"_L1, Qt::Key_Home, 0, XKB_KEY_Home},
    {Key::end, "End"_L1, Qt::Key_End, 0, XKB_KEY_End},
    {Key::pageUp, "PageUp"_L1, Qt::Key_PageUp, 0, XKB_KEY_Page_Up},
    {Key::pageDown, "PageDown"_L1, Qt::Key_PageDown, 0, XKB_KEY_Page_Down},
    {Key::f1, "F1"_L1, Qt::Key_F1, 0, XKB_KEY_F1},
    {Key::f2, "F2"_L1, Qt::Key_F2, 0, XKB_KEY_F2},
    {Key::f3, "F3"_L1, Qt::Key_F3, 0, XKB_KEY_F3},
    {Key::f4, "F4"_L1, Qt::Key_F4, 0, XKB_KEY_F4},
    {Key::f5, "F5"_L1, Qt::Key_F5, 0, XKB_KEY_F5},
    {Key::f6, "F6"_L1, Qt::Key_F6, 0, XKB_KEY_F6},
    {Key::f7, "F7"_L1, Qt::Key_F7, 0, XKB_KEY_F7},
    {Key::f8, "F8"_L1, Qt::Key_F8, 0, XKB_KEY_F8},
    {Key::f9, "F9"_L1, Qt::Key_F9, 0, XKB_KEY_F9},
    {Key::f10, "F10"_L1, Qt::Key_F10, 0, XKB_KEY_F10},
    {Key::f11, "F11"_L1, Qt::Key_F11, 0, XKB_KEY_F11},
    {Key::f12, "F12"_L1, Qt::Key_F12, 0, XKB_KEY_F12},
    {Key::f13, "F13"_L1, Qt::Key_F13, 0, XKB_KEY_F13},
    {Key::f14, "F14"_L1, Qt::Key_F14, 0, XKB_KEY_F14},
    {Key::f15, "F15"_L1, Qt::Key_F15, 0, XKB_KEY_F15},
    {Key::f16, "F16"_L1, Qt::Key_F16, 0, XKB_KEY_F16},
    {Key::f17, "F17"_L1, Qt::Key_F17, 0, XKB_KEY_F17},
    {Key::f18, "F18"_L1, Qt::Key_F18, 0, XKB_KEY_F18},
    {Key::f19, "F19"_L1, Qt::Key_F19, 0, XKB_KEY_F19},
    {Key::f20, "F20"_L1, Qt::Key_F20, 0, XKB_KEY_F20},
    {Key::print, "Print"_L1, Qt::Key_Print, 0, XKB_KEY_Print, Qt::Key_SysReq},
    {Key::scrollLock, "ScrollLock"_L1, Qt::Key_ScrollLock, 0, XKB_KEY_Scroll_Lock},
    {Key::pause, "Pause"_L1, Qt::Key_Pause, 0, XKB_KEY_Pause},
    {Key::menu, "Menu"_L1, Qt::Key_Menu, 0, XKB_KEY_Menu},
};

} // namespace

// The rows in table order, for searches by something other than the key. A Qt key alone may fit
// several rows: Qt::Key_Plus is the main key of `keypadPlus` and the shifted one of `equal`. A
// caller that takes the first match therefore has to narrow the search, as `keyOf` does with the
// keypad modifier.
std::span<const KeyNames> keyTable()
{
    // The span owns nothing, but the table has static storage, so it stays valid for as long as
    // the program runs.
    return table;
}

// Gives a usable row for any value, so that callers need no check for null. `Key::none` has no row
// and gets the nameless one.
const KeyNames& namesOf(Key key)
{
    // Static because a reference to it is returned. All keys without a row share this one object,
    // whose members have their default values.
    static constexpr KeyNames nameless;
    // A search rather than an index: `Key::a` has the value 1, after `none`, while its row is at
    // index 0. It also leaves the rows free to stand in another order than the enum.
    const auto* found = std::ranges::find(table, key, &KeyNames::key);
    return found == std::end(table) ? nameless : *found;
}

// True from `keypad0` to `keypadPeriod`, both included, which covers the digits and the four
// operators between them. `keypadEnter` comes later in the enum and gives false; `keyOf` does not
// suffer from that, since it finds Enter by its symbol before it asks here.
bool isOnKeypad(Key key)
{
    // A new keypad key that is found by position has to go between these two in the enum, or
    // `keyOf` will take it for a key of the main block when an event has no native codes.
    return key >= Key::keypad0 && key <= Key::keypadPeriod;
}

// True for the eleven keys from `grave` to `slash` in the main block. Space is not among them, nor
// are the keypad's keys, even where they type the same character, such as `keypadDivide` and
// `slash`.
bool isPunctuation(Key key)
{
    // The digits end right before `grave` and the keypad starts right after `slash`, so a key
    // added at either edge of this run must go on the proper side.
    return key >= Key::grave && key <= Key::slash;
}

} // namespace Platform
