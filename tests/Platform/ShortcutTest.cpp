/*
 * Checks that key events become the shortcuts a user would read, and that a shortcut comes back
 * unchanged from its stored text.
 */
#include "Platform/Keys/Shortcut.h"

#include "tests/support/Testing.h"

#include <QKeyEvent>

using namespace Platform;

TEST(Shortcut, isMadeFromAnEventWithoutNativeCodes)
{
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        QString shown;
        bool swallowsTyping;
    };
    // A shifted symbol is shown as the key that bears it: Dollar with Shift becomes Shift+4, and
    // Backtab becomes Shift+Tab. Swallowing typing is expected for keys without modifiers or with
    // Shift alone, except Print.
    const Case cases[] = {
        {Qt::Key_Dollar, Qt::ControlModifier | Qt::ShiftModifier, u"Ctrl+Shift+4"_s, false},
        {Qt::Key_4, Qt::AltModifier | Qt::KeypadModifier, u"Alt+Num+4"_s, false},
        {Qt::Key_S, Qt::MetaModifier, u"Super+S"_s, false},
        {Qt::Key_Print, {}, u"Print"_s, false},
        {Qt::Key_A, Qt::ShiftModifier, u"Shift+A"_s, true},
        {Qt::Key_Backtab, Qt::ShiftModifier, u"Shift+Tab"_s, true},
        {Qt::Key_Left, {}, u"Left"_s, true},
    };
    for (const auto& [qtKey, modifiers, shown, swallowsTyping] : cases) {
        const auto shortcut = Shortcut::fromEvent(QKeyEvent(QEvent::KeyPress, qtKey, modifiers));
        ASSERT_TRUE(shortcut) << qPrintable(shown);
        EXPECT_EQ(shortcut->displayText(), shown);
        EXPECT_EQ(shortcut->swallowsTyping(), swallowsTyping) << qPrintable(shown);
    }
    // A modifier pressed alone makes no shortcut yet.
    EXPECT_FALSE(Shortcut::fromEvent(QKeyEvent(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier)));
}

TEST(Shortcut, everyKeySurvivesStoringAndDamagedTextIsRefused)
{
    // Walks the enumeration by number, so a key placed outside the range from a to menu would go
    // untested.
    for (int key = int(Key::a); key <= int(Key::menu); ++key) {
        const Shortcut shortcut{Key(key), Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier};
        EXPECT_EQ(Shortcut::fromStoredText(shortcut.storedText()), shortcut) << key;
    }
    for (const QString& text : {u""_s, u"Ctrl+"_s, u"Ctrl+Shift"_s, u"Ctrl+44"_s, u"Hyper+A"_s})
        EXPECT_FALSE(Shortcut::fromStoredText(text)) << qPrintable(text);
}
