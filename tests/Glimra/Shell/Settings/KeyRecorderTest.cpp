/*
 * Clicks and types into the key recorder fields of a real settings window, then compares three
 * places: the field's text and recording state, the shortcut that Prefs holds, and the note below
 * the rows. A click starts a recording; an accepted key, Backspace or Escape ends it, while a
 * refused key leaves it running and puts its reason in the note. The fixture opens a new window
 * for each test, and recorder(), press() and note() are the way in and out of it.
 */
#include "Glimra/Shell/Settings/KeyRecorder.h"

#include "Glimra/Common/Prefs.h"
#include "Glimra/Common/Widgets/Label.h"
#include "Glimra/Shell/Settings/SettingsSection.h"
#include "Glimra/Shell/Settings/SettingsWindow.h"
#include "Platform/Accessibility.h"
#include "tests/support/Testing.h"
#include "tests/support/Widgets.h"

#include <QPushButton>
#include <QTest>

namespace Glimra {
namespace {

using Platform::Key;
using Platform::Shortcut;

class KeyRecorderTest : public testing::Test {
protected:
    KeyRecorderTest()
    {
        // Shown first and then made active: a field needs an active window to hold the keyboard
        // focus, and note() sees a label as visible only inside a shown window.
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // Looks the field up by the accessible name that KeyRecorder::title() gives for the shortcut.
    // The window must have such a field, because the result of the search is dereferenced
    // directly.
    KeyRecorder& recorder(ShortcutName name)
    {
        const QList<KeyRecorder*> all = window.findChildren<KeyRecorder*>();
        return **std::ranges::find_if(all,
                                      [&](auto* each) { return each->accessibleName() == KeyRecorder::title(name); });
    }

    /// What the section of the keys says below its rows.
    QString note() const
    {
        // Relies on the section of the keys being the first one found in the window.
        const Label* note = window.findChildren<SettingsSection*>().front()->note();
        // A hidden label counts as no note. U+2066 and U+2069 are invisible marks that isolate the
        // direction of inserted text; left in, they would split a phrase such as “Capture area”
        // from its quotes and break the substring checks.
        return note->isVisible() ? note->text().remove(QChar(0x2066)).remove(QChar(0x2069)) : QString();
    }

    static void press(KeyRecorder& field, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(&field, key, modifiers);
    }

    SettingsWindow window;
};

TEST_F(KeyRecorderTest, RecordsClearsAndCancels)
{
    KeyRecorder& field = recorder(ShortcutName::window);
    EXPECT_EQ(field.text(), u"Set keys"_s);
    QTest::mouseClick(&field, Qt::LeftButton);
    EXPECT_TRUE(field.isRecording());
    EXPECT_EQ(field.text(), u"Press the keys"_s);

    // Modifiers alone are not yet a shortcut.
    press(field, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(field.isRecording());
    press(field, Qt::Key_W, Qt::ControlModifier | Qt::AltModifier);
    const Shortcut recorded{Key::w, Qt::ControlModifier | Qt::AltModifier};
    EXPECT_EQ(Prefs::shared().shortcut(ShortcutName::window), recorded);
    EXPECT_FALSE(field.isRecording());
    EXPECT_EQ(field.text(), recorded.displayText());

    // Escape leaves the keys as they were; the window's own keys are recorded like others.
    QTest::mouseClick(&field, Qt::LeftButton);
    press(field, Qt::Key_Escape);
    EXPECT_EQ(Prefs::shared().shortcut(ShortcutName::window), recorded);
    QTest::mouseClick(&field, Qt::LeftButton);
    press(field, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(Prefs::shared().shortcut(ShortcutName::window), (Shortcut{Key::w, Qt::ControlModifier}));
    // Ctrl+W went to the field as a shortcut and did not close the window.
    EXPECT_TRUE(window.isVisible());

    QTest::mouseClick(&field, Qt::LeftButton);
    press(field, Qt::Key_Backspace);
    EXPECT_FALSE(Prefs::shared().shortcut(ShortcutName::window));
    EXPECT_EQ(field.text(), u"Set keys"_s);

    // The button beside the keys clears them too, and a cleared default stays cleared.
    Testing::click(window, u"Clear Capture area"_s);
    EXPECT_FALSE(Prefs::shared().shortcut(ShortcutName::area));
    // A second, newly made Prefs must also find no shortcut, so the clearing has gone beyond the
    // shared object. It is polled, as it need not arrive at once.
    EXPECT_TRUE(Testing::eventually([] { return !Prefs().shortcut(ShortcutName::area); }));
}

TEST_F(KeyRecorderTest, RefusesKeysThatTypingOrAnotherHotKeyNeeds)
{
    KeyRecorder& field = recorder(ShortcutName::history);
    // The first three rows are plain typing or cursor keys, with Shift not enough to set a letter
    // apart. The last one collides with the keys that “Capture area” has without the test setting
    // them.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString says;
    } refused[] = {
        {Qt::Key_H, {}, u"H is needed for typing"_s},
        {Qt::Key_H, Qt::ShiftModifier, u"Shift+H is needed for typing"_s},
        {Qt::Key_Left, {}, u"Left is needed for typing"_s},
        {Qt::Key_4, Qt::ControlModifier | Qt::ShiftModifier, u"already does “Capture area”"_s},
    };
    int beeps = 0;
    QObject::connect(&Platform::Accessibility::shared(), &Platform::Accessibility::beeped, &field, [&] { ++beeps; });
    // One click serves all four rows, since each refusal leaves the field recording.
    QTest::mouseClick(&field, Qt::LeftButton);
    for (const auto& [key, modifiers, says] : refused) {
        SCOPED_TRACE(says.toStdString());
        const int before = beeps;
        press(field, key, modifiers);
        EXPECT_EQ(beeps, before + 1);
        EXPECT_TRUE(field.isRecording());
        EXPECT_THAT(note().toStdString(), testing::HasSubstr(says.toStdString()));
        EXPECT_FALSE(Prefs::shared().shortcut(ShortcutName::history));
    }

    // Keys of their own stand alone, and taking them clears the note.
    const int before = beeps;
    press(field, Qt::Key_F9);
    EXPECT_EQ(beeps, before);
    EXPECT_EQ(Prefs::shared().shortcut(ShortcutName::history), (Shortcut{Key::f9, {}}));
    EXPECT_EQ(note(), QString());
}

TEST_F(KeyRecorderTest, ARefusalGoesWithTheRecordingThatItAnswered)
{
    KeyRecorder& field = recorder(ShortcutName::scroll);
    auto* folder = window.findChild<QPushButton*>(u"folder"_s);
    const struct {
        const char* ending;
        std::function<void()> end;
    } endings[] = {
        {"Escape", [&] { press(field, Qt::Key_Escape); }},
        {"another control takes the focus", [&] { folder->setFocus(Qt::MouseFocusReason); }},
        {"the window closes and opens again",
         [&] {
             // Closing alone would prove nothing: in a hidden window note() is empty anyway. With
             // the window shown again, the last check looks at the note itself.
             window.close();
             window.show();
             QApplication::setActiveWindow(&window);
         }},
    };
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        QTest::mouseClick(&field, Qt::LeftButton);
        press(field, Qt::Key_4, Qt::ControlModifier | Qt::ShiftModifier);
        // Fatal, because without a note to begin with, the check for an empty one at the end of
        // the round would pass for no reason.
        ASSERT_THAT(note().toStdString(), testing::HasSubstr("already does “Capture area”"));
        end();
        EXPECT_TRUE(Testing::eventually([&] { return !field.isRecording(); }));
        EXPECT_EQ(note(), QString());
    }
}

} // namespace
} // namespace Glimra
