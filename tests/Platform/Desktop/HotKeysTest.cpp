/*
 * Presses simulated keys on a test desktop and checks which of them become hot keys, which reach
 * other programs and which wait. The fixture collects the names that the shared HotKeys reports
 * and uses F9 as a fence: once its name arrives, earlier presses have arrived too. ForeignWindow
 * plays another program, and KeyWindow plays a window of ours that opens on a hot key and takes
 * the keyboard. The last test needs no hot keys and checks only how key events are named.
 */
#include "Platform/Keys/HotKeys.h"

#include "Platform/Screen/KeyboardGrab.h"
#include "Platform/X11/Events.h"
#include "tests/desktop/ForeignWindow.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QWindow>

#include <thread>

using namespace Platform;
using namespace Testing;

namespace {

constexpr Shortcut ctrlShift4{Key::digit4, Qt::ControlModifier | Qt::ShiftModifier};
constexpr Shortcut superA{Key::a, Qt::MetaModifier};

class KeyWindow : public QWindow {
public:
    KeyWindow()
    {
        // Without a window manager in between, the window is mapped directly and gets no focus by
        // itself, hence the grab.
        setFlags(Qt::BypassWindowManagerHint);
        setGeometry(0, 0, 50, 50);
        show();
        EXPECT_TRUE(eventually([this] { return isExposed(); }));
        // X11 refuses a keyboard grab for a window that is not viewable yet, so the window has to
        // be exposed first.
        grab_.emplace(this);
        EXPECT_TRUE(eventually([this] { return grab_->isHeld(); }));
    }

    QList<Key> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (const Key key = keyOf(*event); key != Key::none)
            keys << key;
    }

private:
    // Optional because it can only be made once the window is shown. As a member it is let go
    // before the window itself is destroyed.
    std::optional<KeyboardGrab> grab_;
};

class HotKeysTest : public testing::Test {
protected:
    HotKeysTest()
    {
        QObject::connect(&hotKeys, &HotKeys::pressed, &context, [this](const QString& name) { pressed << name; });
        hotKeys.bind(u"fence"_s, Shortcut{Key::f9});
    }

    /// The hot keys that were pressed since the last call. One more press shows that all before it have arrived.
    QStringList takePressed()
    {
        keyboard.press("F9");
        EXPECT_TRUE(eventually([this] { return pressed.contains(u"fence"); }));
        pressed.removeAll(u"fence"_s);
        // The fence comes from the keeper, and may overtake a change of layout that comes on our own connection: once
        // the server has answered there, one turn of the event loop reads the change, and the next takes it up.
        X11::synchronize();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return std::exchange(pressed, {});
    }

    QStringList press(const QByteArray& keys)
    {
        // Empties the list first, so that the result holds only what these keys caused.
        takePressed();
        keyboard.press(keys);
        return takePressed();
    }

    // Declared first, because the keyboard and the hot keys below are fetched when the desktop
    // already exists.
    TestDesktop desktop;
    Keyboard& keyboard = desktop.keyboard();
    HotKeys& hotKeys = HotKeys::shared();
    QStringList pressed;
    // Receiver of the connection to the shared HotKeys. It is declared after the list that the
    // connection fills and so destroyed before it, which ends the connection while the list is
    // still there.
    QObject context;
    const QStringList area{u"area"_s};
    const QStringList nothing;
};

} // namespace

TEST_F(HotKeysTest, workInAnotherProgramWithAnyLockKeysUntilChanged)
{
    ForeignWindow other(desktop, {});
    other.activate();
    ASSERT_EQ(hotKeys.bind(u"area"_s, ctrlShift4), HotKeys::Status::active);

    // Each press toggles a lock. From both off, the rounds run with Num Lock, with both, with Caps
    // Lock alone and with neither.
    for (const char* lock : {"Num_Lock", "Caps_Lock", "Num_Lock", "Caps_Lock"}) {
        keyboard.press(lock);
        EXPECT_EQ(press("ctrl+shift+4"), area) << lock;
    }
    EXPECT_FALSE(other.keysPressed().contains(keyboard.keycodeOf("4")));
    EXPECT_EQ(press("ctrl+alt+shift+4"), nothing);

    hotKeys.bind(u"area"_s, superA);
    EXPECT_EQ(press("ctrl+shift+4"), nothing);
    EXPECT_EQ(press("super+a"), area);
    // The two are the press with the additional Alt and the one made after the shortcut had moved
    // to Super+A. The four presses under the lock keys were kept from the window.
    EXPECT_EQ(other.keysPressed().count(keyboard.keycodeOf("4")), 2);

    EXPECT_EQ(hotKeys.bind(u"area"_s, std::nullopt), HotKeys::Status::unbound);
    EXPECT_EQ(press("super+a"), nothing);
}

TEST_F(HotKeysTest, followTheLayout)
{
    const QStringList letter{u"letter"_s};
    hotKeys.bind(u"area"_s, ctrlShift4);
    hotKeys.bind(u"letter"_s, superA);

    desktop.setKeyboardLayout(u"ru"_s);
    EXPECT_EQ(press("ctrl+shift+4"), area);
    // A Cyrillic layout has no Latin A, so the key is found by its position.
    EXPECT_EQ(press("super+a"), letter);

    // The French A lies where the US keyboard has its Q. The keys are grabbed anew once the program has read the
    // change, which a press made at once may overtake.
    desktop.setKeyboardLayout(u"fr,de"_s);
    EXPECT_TRUE(eventually([&] { return press("super+q") == letter; }));
    EXPECT_EQ(press("super+a"), nothing);
    EXPECT_EQ(press("ctrl+shift+4"), area);

    // Switches from the first layout of the pair, French, to the second, German, where A is back
    // in its US place.
    keyboard.press("Scroll_Lock");
    EXPECT_TRUE(eventually([&] { return press("super+a") == letter; }));
    EXPECT_EQ(press("super+q"), nothing);
    // The display text follows the layout too: the US semicolon key types Ö in German.
    EXPECT_EQ((Shortcut{Key::semicolon, Qt::ControlModifier}.displayText()), u"Ctrl+Ö"_s);
}

TEST_F(HotKeysTest, aHeldKeyIsOneCommandAndStaysOutOfTheWindowThatItOpens)
{
    hotKeys.bind(u"area"_s, ctrlShift4);
    int repeats = 0;
    // While a key is held, X11 reports a release before each repeated press, so counting releases
    // counts repeats. Returning false lets the events go on to the program.
    const X11::EventFilter counter([&](const xcb_generic_event_t& event) {
        repeats += X11::eventType(event) == XCB_KEY_RELEASE ? 1 : 0;
        return false;
    });

    keyboard.hold("ctrl+shift+4");
    ASSERT_TRUE(eventually([&] { return pressed.contains(u"area"_s); }));
    {
        KeyWindow overlay;
        // Counts afresh, so that at least three repeats arrive while the window is open and has
        // the keyboard.
        repeats = 0;
        ASSERT_TRUE(eventually([&] { return repeats >= 3; }));
        keyboard.release("ctrl+shift+4");
        keyboard.press("Return");
        keyboard.press("4");
        ASSERT_TRUE(eventually([&] { return overlay.keys.size() >= 2; }));
        // The 4 here is the one pressed after Return; the repeats of the held 4 must not appear
        // before it.
        EXPECT_THAT(overlay.keys, testing::ElementsAre(Key::returnKey, Key::digit4));
    }
    X11::synchronize();
    EXPECT_EQ(takePressed(), area);

    // Released in between, the same keys are two commands, unlike the repeats of a held key.
    keyboard.press("ctrl+shift+4");
    keyboard.press("ctrl+shift+4");
    EXPECT_EQ(takePressed(), area + area);
}

TEST_F(HotKeysTest, keysTypedRightAfterAHotKeyWaitForTheWindowItOpensOnlyWhenAskedTo)
{
    ForeignWindow other(desktop, {});
    other.activate();
    const xcb_keycode_t returnKey = keyboard.keycodeOf("Return");

    // All in one go, as a program types: the server has every key before we see the first.
    hotKeys.bind(u"area"_s, ctrlShift4, HotKeys::KeysAfter::waitForWindow);
    keyboard.press("ctrl+shift+4");
    keyboard.press("Return");
    desktop.mouse().click(other.geometry().center());
    keyboard.press("4");
    ASSERT_TRUE(eventually([&] { return pressed.contains(u"area"_s); }));
    // The hot key has been reported but no window has opened yet, so Return and the click are
    // still held back.
    EXPECT_TRUE(hotKeys.isHoldingKeys());
    EXPECT_FALSE(other.keysPressed().contains(returnKey));
    EXPECT_EQ(other.clickCount(), 0);
    {
        // Taking the keyboard sends the waiting keys on, in the order in which they were typed.
        KeyWindow overlay;
        ASSERT_TRUE(eventually([&] { return overlay.keys.size() >= 2; }));
        EXPECT_THAT(overlay.keys, testing::ElementsAre(Key::returnKey, Key::digit4));
        EXPECT_EQ(other.clickCount(), 1) << "the click went on to where it was made";
    }

    enum class Then { release, goOn };
    for (const Then then : {Then::release, Then::goOn}) {
        // Binding the same name again replaces how the keys after it are treated, and the shortcut
        // stays.
        hotKeys.bind(u"area"_s, ctrlShift4,
                     then == Then::release ? HotKeys::KeysAfter::waitForWindow : HotKeys::KeysAfter::goOn);
        other.activate();
        pressed.clear();
        keyboard.press("ctrl+shift+4");
        keyboard.press("Return");
        desktop.mouse().click(other.geometry().center());
        ASSERT_TRUE(eventually([&] { return pressed.contains(u"area"_s); }));
        if (then == Then::release) {
            // The one click is from the first part; the new one waits until releaseKeys().
            EXPECT_EQ(other.clickCount(), 1);
            hotKeys.releaseKeys();
        }
        // Return went to the overlay in the first part, so the other window gets its first Return
        // in round 1 and its second in round 2. Its clicks are one ahead: 2, then 3.
        const int round = then == Then::release ? 1 : 2;
        EXPECT_TRUE(eventually([&] { return other.keysPressed().count(returnKey) == round; }));
        EXPECT_TRUE(eventually([&] { return other.clickCount() == round + 1; }));
    }
}

TEST_F(HotKeysTest, aBusyProgramHoldsTheKeysForTwoSecondsAtMostAndThenStartsNothing)
{
    ForeignWindow other(desktop, {});
    other.activate();
    hotKeys.bind(u"area"_s, ctrlShift4, HotKeys::KeysAfter::waitForWindow);
    const xcb_keycode_t returnKey = keyboard.keycodeOf("Return");
    // Lets the event loop settle once more before it is starved.
    takePressed();

    keyboard.press("ctrl+shift+4");
    keyboard.press("Return");
    desktop.mouse().click(other.geometry().center());
    // Our event loop does not run meanwhile, as when the program is busy drawing or waits for the disk.
    const auto busyUntil = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // yield() handles none of our events, so the keys can go on only if that does not depend on
    // this event loop. The 20 s merely bound a failing run.
    while (!other.keysPressed().contains(returnKey) && std::chrono::steady_clock::now() < busyUntil)
        std::this_thread::yield();
    EXPECT_TRUE(other.keysPressed().contains(returnKey)) << "the keys stayed stopped while the program was busy";
    EXPECT_EQ(other.clickCount(), 1);

    EXPECT_EQ(takePressed(), nothing) << "a hot key seen only after its keys went on starts nothing";
    EXPECT_FALSE(hotKeys.isHoldingKeys());
    // The late hot key was dropped, but the shortcut itself still works. It holds the keys again,
    // so they are released before the test ends.
    EXPECT_EQ(press("ctrl+shift+4"), area);
    hotKeys.releaseKeys();
}

TEST_F(HotKeysTest, keysOfAnotherProgramAreReportedAndAPauseLetsGoOfOurs)
{
    const QSignalSpy taken(&hotKeys, &HotKeys::foundTaken);
    const xcb_keycode_t four = keyboard.keycodeOf("4");
    constexpr uint16_t ctrlShift = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT;
    {
        ForeignWindow other(desktop, {});
        // X11 gives a key with a given set of modifiers to one client at a time, so this grab
        // makes ours fail.
        ASSERT_TRUE(other.grabKey(four, ctrlShift));
        EXPECT_FALSE(hotKeys.isFree(ctrlShift4));
        EXPECT_EQ(hotKeys.bind(u"area"_s, ctrlShift4), HotKeys::Status::taken);
        EXPECT_EQ(taken.size(), 1);
        // Neither a refused shortcut nor a question leaves a grab behind.
        EXPECT_TRUE(other.grabKey(four, ctrlShift | XCB_MOD_MASK_LOCK));
        EXPECT_TRUE(hotKeys.isFree(superA));
        EXPECT_TRUE(other.grabKey(keyboard.keycodeOf("a"), XCB_MOD_MASK_4));
    }

    ForeignWindow recorder(desktop, {});
    recorder.activate();
    {
        // For as long as this object lives our grabs are gone, and the keys reach the active
        // window like any others.
        const HotKeys::Pause pause;
        keyboard.press("ctrl+shift+4");
        EXPECT_TRUE(recorder.keysPressed().contains(four));
    }
    // bind() has not been called since the refusal: with the other program gone and the pause
    // over, the shortcut has become active by itself.
    EXPECT_EQ(hotKeys.status(u"area"_s), HotKeys::Status::active);
    EXPECT_TRUE(hotKeys.isFree(ctrlShift4));
    EXPECT_EQ(press("ctrl+shift+4"), area);
    EXPECT_EQ(taken.size(), 1);
}

TEST(Key, realKeysAreLettersByWhatTheyTypeAndOtherwiseByPosition)
{
    struct Case {
        QString layout;
        QByteArray keys;
        Key expected;
    };
    // The keys are named by their US position. The Q position types A in French and the Y position
    // types Z in German, so the typed letter wins. The French 1 types no digit unshifted, and
    // Cyrillic or Hebrew letters match no Key, so there the position decides.
    const Case cases[] = {
        {u"us"_s, "shift+4", Key::digit4},
        {u"us"_s, "KP_Enter", Key::keypadEnter},
        {u"fr"_s, "q", Key::a},
        {u"fr"_s, "1", Key::digit1},
        {u"de"_s, "ctrl+y", Key::z},
        {u"ru"_s, "t", Key::t},
        {u"ru"_s, "ctrl+c", Key::c},
        {u"il"_s, "ctrl+shift+z", Key::z},
    };
    TestDesktop desktop;
    KeyWindow window;
    for (const auto& [layout, keys, expected] : cases) {
        desktop.setKeyboardLayout(layout);
        desktop.keyboard().press(keys);
        // Must stop the test on failure, because takeFirst() needs a list that is not empty.
        ASSERT_TRUE(eventually([&] { return !window.keys.isEmpty(); })) << keys.constData();
        EXPECT_EQ(window.keys.takeFirst(), expected) << qPrintable(layout) << ' ' << keys.constData();
    }
}
