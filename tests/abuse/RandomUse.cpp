/*
 * Plays an erratic user: random keys, clicks, drags and tray commands go to the program until the
 * time is up. One seeded generator makes the choices, and each action is noted before it is
 * carried out, so that the notes name the one that led to a failure. If the program quits on the
 * way, it is launched again and the use goes on. At the end the program must still answer, let go
 * of the keyboard, react to a hot key and quit when asked.
 */
#include "RandomUse.h"

#include "Watch.h"
#include "tests/desktop/ForeignWindow.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace Testing;

namespace Abuse {
namespace {

// The box around both monitors. The second one is only 700 high, so points from x = 1200 and y =
// 700 on lie on neither; such clicks are part of the test.
const QRect everywhere(0, 0, 2200, 800);
// Different scales side by side, so that drags and windows can cross from one to the other.
const QList<Monitor> monitors{{{0, 0, 1200, 800}, 1}, {{1200, 0, 1000, 700}, 1.5}};

const QByteArrayList hotKeys{"ctrl+shift+2", "ctrl+shift+3", "ctrl+shift+4", "ctrl+shift+5"};

/// What the overlay, the canvas, the editor and the cards answer to, and a few that they should ignore.
const QByteArrayList keys{
    "Return",
    "Escape",
    "Escape",
    "space",
    "Tab",
    "BackSpace",
    "Delete",
    "Left",
    "Right",
    "Up",
    "Down",
    "shift+Left",
    "shift+Down",
    "alt+Right",
    "alt+Down",
    "a",
    "c",
    "f",
    "t",
    "n",
    "h",
    "m",
    "k",
    "p",
    "o",
    "l",
    "i",
    "x",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "ctrl+z",
    "ctrl+shift+z",
    "ctrl+d",
    "ctrl+c",
    "ctrl+s",
    "ctrl+a",
    "ctrl+e",
    "ctrl+p",
    "ctrl+w",
    "ctrl+f",
    "ctrl+plus",
    "ctrl+minus",
    "ctrl+0",
    "shift+Tab",
    "Home",
    "End",
    "Page_Down",
    "F1",
    "super",
    "alt",
};

// Commands are found in the tray menu by these texts, so they must match its wording, down to the
// ellipsis character.
const QStringList trayCommands{
    u"Capture Area"_s,
    u"Capture Window"_s,
    u"Capture Whole Screen"_s,
    u"Capture Same Area Again"_s,
    u"Capture with Scrolling"_s,
    u"Capture Area in 3 Seconds"_s,
    u"Recognize Text and QR Codes"_s,
    u"Shot History"_s,
    u"Close Pinned Shots"_s,
    u"Settings…"_s,
};

// Chooses and carries out one action at a time. It keeps references to the desktop, the watch and
// the program, which must outlive it.
class RandomUse {
public:
    RandomUse(TestDesktop& desktop, Watch& watch, const std::optional<RunningGlimra>& glimra, quint32 seed)
        : desktop_(desktop)
        , watch_(watch)
        , glimra_(glimra)
        , random_(seed)
    {}

    void act();

private:
    // The upper bounds are exclusive and the box starts at (0, 0), so the point always lies inside
    // it.
    QPoint anyPoint() { return {random_.bounded(everywhere.width()), random_.bounded(everywhere.height())}; }
    int below(int bound) { return random_.bounded(bound); }
    template <typename T>
    const T& anyOf(const QList<T>& list)
    {
        // The list must not be empty, since there would be no valid index to draw.
        return list[below(int(list.size()))];
    }

    void clickWindow();
    void drag(bool movesWhole);

    TestDesktop& desktop_;
    Watch& watch_;
    // Refers to the optional and not to the program in it, so that after a new launch the process
    // id is read from the new one.
    const std::optional<RunningGlimra>& glimra_;
    QRandomGenerator random_;
};

void RandomUse::act()
{
    // The limits below are running totals out of 100: hot keys take 8, single keys the next 28,
    // and so on. To make an action more frequent, shift all the limits after it as well.
    const int choice = below(100);
    if (choice < 8) {
        const QByteArray hotKey = anyOf(hotKeys);
        watch_.note(u"hot key "_s + QString::fromLatin1(hotKey));
        desktop_.keyboard().press(hotKey);
    } else if (choice < 36) {
        const QByteArray key = anyOf(keys);
        watch_.note(u"key "_s + QString::fromLatin1(key));
        desktop_.keyboard().press(key);
    } else if (choice < 40) {
        const QByteArray text = QByteArrayList{"Hello", "a b", "12:30", "x@y.z", "!?"}[below(5)];
        watch_.note(u"types "_s + QString::fromLatin1(text));
        desktop_.keyboard().type(text);
    } else if (choice < 42) {
        const QByteArray key = QByteArrayList{"Right", "Down", "z", "ctrl+z", "BackSpace"}[below(5)];
        // Up to 1.2 seconds, long enough for the key to repeat on its own.
        const int milliseconds = below(1200);
        watch_.note(u"holds %1 for %2 ms"_s.arg(QString::fromLatin1(key)).arg(milliseconds));
        desktop_.keyboard().hold(key);
        QTest::qWait(milliseconds);
        desktop_.keyboard().release(key);
    } else if (choice < 54) {
        const QPoint point = anyPoint();
        const auto button = below(6) == 0 ? Mouse::Button::right : Mouse::Button::left;
        watch_.note(u"clicks %1,%2%3"_s.arg(point.x()).arg(point.y()).arg(button == Mouse::Button::right ? u" right"_s
                                                                                                         : u""_s));
        desktop_.mouse().click(point, button);
    } else if (choice < 57) {
        const QPoint point = anyPoint();
        watch_.note(u"double-clicks %1,%2"_s.arg(point.x()).arg(point.y()));
        desktop_.mouse().doubleClick(point);
    } else if (choice < 70) {
        drag(below(5) == 0);
    } else if (choice < 73) {
        // Gives -5 to 5 notches, so both directions and also no movement at all.
        const int notches = below(11) - 5;
        watch_.note(u"scrolls %1"_s.arg(notches));
        desktop_.mouse().scroll(notches);
    } else if (choice < 75) {
        const QPoint point = anyPoint();
        watch_.note(u"moves to %1,%2"_s.arg(point.x()).arg(point.y()));
        desktop_.mouse().moveTo(point);
    } else if (choice < 93) {
        clickWindow();
    } else if (choice < 97) {
        const QString command = anyOf(trayCommands);
        watch_.note(u"chooses "_s + command);
        (void)desktop_.trayHost().trigger(command);
    } else {
        const int milliseconds = below(3000);
        watch_.note(u"rests %1 ms"_s.arg(milliseconds));
        QTest::qWait(milliseconds);
    }
    // At most 149 ms, so the next action often arrives while the program is still busy with this
    // one.
    QTest::qWait(below(150));
}

void RandomUse::clickWindow()
{
    // Anywhere in one of its windows, whose controls are small and many: walking them through accessibility would
    // take longer than using them.
    QList<WindowInfo> windows = desktop_.windows();
    // The desktop lists the windows of other programs too, such as the page; only those with the
    // program's process id stay.
    windows.removeIf([this](const WindowInfo& window) { return window.pid != glimra_->process().pid(); });
    if (windows.isEmpty())
        return;
    const WindowInfo& window = anyOf(windows);
    // A window may reach past the monitors. One at x = 2100 that is 300 wide keeps only its first
    // 100 columns; one that lies wholly outside leaves nothing to click.
    const QRect area = window.geometry & everywhere;
    if (area.isEmpty())
        return;
    const QPoint point(area.left() + below(area.width()), area.top() + below(area.height()));
    watch_.note(
        u"clicks %1,%2 in a window of %3 × %4"_s.arg(point.x()).arg(point.y()).arg(area.width()).arg(area.height()));
    desktop_.mouse().click(point);
}

void RandomUse::drag(bool movesWhole)
{
    const QPoint from = anyPoint();
    // Mostly short ones, as marks are drawn.
    const QPoint to = below(2) ? anyPoint() : (from + QPoint(below(300) - 150, below(300) - 150));
    watch_.note(u"drags %1,%2 to %3,%4%5"_s.arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()).arg(
        movesWhole ? u" with Space"_s : u""_s));
    Mouse& mouse = desktop_.mouse();
    mouse.moveTo(from);
    mouse.hold();
    // Two to seven steps. With at least two, steps / 2 is never 0, so Space does go down during a
    // drag that asks for it: at step 1 of 2, at step 3 of 7.
    const int steps = 2 + below(6);
    for (int step = 1; step <= steps; ++step) {
        if (movesWhole && step == steps / 2)
            desktop_.keyboard().hold("space");
        // Multiplies before it divides, so the last step lands exactly on the end point.
        mouse.moveTo(from + (to - from) * step / steps);
        QTest::qWait(below(40));
    }
    mouse.release();
    // Space is released only after the button, so the drag ends while it is still held.
    if (movesWhole)
        desktop_.keyboard().release("space");
}

/// Lets go of everything as a user would, then asks another program to take the keyboard, as its menu does.
void checkLetsGo(TestDesktop& desktop, Watch& watch)
{
    ForeignWindow other(desktop, {.geometry = {10, 700, 200, 80}, .isManaged = false});
    // One Escape may close just one layer, so there are up to twelve, half a second apart.
    for (int attempt = 0; attempt < 12; ++attempt) {
        // Under X only one client at a time can hold the keyboard grab, so success shows that the
        // program has given it up. It is released at once, so that the test itself does not block
        // the keyboard.
        if (other.grabInput()) {
            other.releaseInput();
            return;
        }
        watch.note(u"Escape, to let go"_s);
        desktop.keyboard().press("Escape");
        QTest::qWait(500);
        // A program that has ended holds nothing any more.
        if (!watch.lives())
            return;
    }
    watch.fail(u"Another program cannot take the keyboard."_s);
}

void checkHotKey(TestDesktop& desktop, Watch& watch, RunningGlimra& glimra)
{
    // A recorder in the settings may have given the area other keys.
    const QList<TrayMenuItem> items = desktop.trayHost().openMenu();
    // Takes the first command that has a shortcut, whichever it is.
    const auto area = std::ranges::find_if(items, [](const TrayMenuItem& item) { return !item.shortcut.isEmpty(); });
    if (area == items.end())
        watch.fail(u"No command has a hot key."_s);
    // Brings the menu's spelling into the form that the keyboard takes: Control+Shift+4 becomes
    // ctrl+shift+4.
    const QByteArray keys = area->shortcut.toLower().replace(u"control"_s, u"ctrl"_s).toLatin1();
    watch.note(u"hot key %1 at the end"_s.arg(QString::fromLatin1(keys)));
    desktop.keyboard().press(keys);
    // Commands answer in different ways, so the overlay or any panel will do.
    if (!eventuallyBefore([&] { return glimra.showsOverlay() || !glimra.panels().isEmpty(); }))
        watch.fail(u"The program does not answer %1."_s.arg(area->shortcut));
    // The hot key may have opened something that holds the keyboard again.
    checkLetsGo(desktop, watch);
}

} // namespace

int useAtRandom(int seconds, quint32 seed)
{
    TestDesktop desktop({.monitors = monitors, .tray = TrayKind::statusNotifier, .accessibility = true});
    const ForeignWindow page(desktop, {.geometry = {60, 60, 700, 420}, .picture = pageOfText({700, 420})});
    // A folder that a dialog chooses at random, and the files saved there, stay in the private home.
    QDir::setCurrent(desktop.home());
    Watch watch(desktop);
    std::optional<RunningGlimra> glimra;
    glimra.emplace(desktop);
    watch.follow(*glimra);
    RandomUse use(desktop, watch, glimra, seed);

    const QDeadlineTimer deadline(std::chrono::seconds{seconds});
    int launches = 1;
    while (!deadline.hasExpired()) {
        use.act();
        // Quitting is allowed here, since random input may ask for it; it only costs a new launch.
        if (!watch.lives()) {
            watch.note(u"it quit; launched again"_s);
            glimra.emplace(desktop);
            // The watch still follows the old process until it is given the new one.
            watch.follow(*glimra);
            ++launches;
        }
        if (watch.actions() % 25 == 0)
            watch.checkAnswers();
    }
    // A pressed button keeps the pointer grabbed under X, which would disturb the closing checks.
    desktop.mouse().release();
    desktop.mouse().release(Mouse::Button::right);
    watch.checkAnswers();
    checkLetsGo(desktop, watch);
    checkHotKey(desktop, watch, *glimra);

    glimra->process().sendSignal(SIGTERM);
    if (!glimra->process().wait())
        watch.fail(u"It did not quit when asked."_s);
    watch.lives();
    std::printf("%d actions in %d s, %d launches: clean. Seed %u\n", watch.actions(), seconds, launches, seed);
    return EXIT_SUCCESS;
}

} // namespace Abuse
