// Walks through every window, panel and card of the real program on desktops of several kinds, and takes a picture of
// each, for a person to look at. Not run by default:
// PICTURES=/tmp/tour build/release/bin/Journeys --gtest_also_run_disabled_tests --gtest_filter='*Tour*'

#include "Scenery.h"

namespace Testing {
namespace {

/// The menu and button names that the tour needs, in the language of the desktop.
struct Words {
    QString more;
    QString pin;
    QString copied;
    QString textCopied;
    QString search;
    QString history;
    QString settings;
    QString countdown;
    QString saved;
    QString licenses;
    QString firstShot;
    QString edit;
    QString folder;
};

// Designated initialisers have to follow the order of the members, so a new word goes to the same
// place in the struct and in both tables.
const Words english{.more = u"More"_s,
                    .pin = u"Pin"_s,
                    .copied = u"Copied"_s,
                    .textCopied = u"Text copied"_s,
                    .search = u"Find text"_s,
                    .history = u"Shot History"_s,
                    .settings = u"Settings…"_s,
                    .countdown = u"Capture Area in 3 Seconds"_s,
                    .saved = u"Saved"_s,
                    .licenses = u"Open-source licenses"_s,
                    .firstShot = u"Take the first shot"_s,
                    .edit = u"Edit"_s,
                    .folder = u"Folder"_s};
// Used on the desks that also set `LANGUAGE` to `he`. The tour finds controls and menu items by
// these words, so one that differs from the program's own translation stops it there.
const Words hebrew{.more = u"עוד"_s,
                   .pin = u"הצמדה"_s,
                   .copied = u"הועתק"_s,
                   .textCopied = u"הטקסט הועתק"_s,
                   .search = u"חיפוש טקסט"_s,
                   .history = u"היסטוריית צילומים"_s,
                   .settings = u"הגדרות…"_s,
                   .countdown = u"צילום אזור בעוד 3 שניות"_s,
                   .saved = u"נשמר"_s,
                   .licenses = u"רישיונות קוד פתוח"_s,
                   .firstShot = u"לצילום הראשון"_s,
                   .edit = u"עריכה"_s,
                   .folder = u"תיקייה"_s};

struct Desk {
    // Begins the file names of the pictures and ends the name of the test, so it has to be unique
    // and made of letters, digits or underscores, as GoogleTest demands.
    const char* name;
    WindowManager windowManager = WindowManager::openbox;
    Compositor compositor = Compositor::none;
    bool dark = false;
    bool rightToLeft = false;
    /// The first holds the windows of other programs; the tour also looks at the last.
    QList<Monitor> monitors;
};

// Members left out keep the defaults of `Desk`: openbox, no compositor, light, left to right.
// Monitors are placed in pixels, so a second one starts at the pixel width of the first, whatever
// its scale.
const Desk desks[] = {
    {.name = "OpenboxLight", .compositor = Compositor::xcompmgr, .monitors = {{{0, 0, 1440, 900}, 1}}},
    {.name = "OpenboxDarkTwice",
     .compositor = Compositor::xcompmgr,
     .dark = true,
     .monitors = {{{0, 0, 2880, 1800}, 2}}},
    {.name = "OpenboxPlain", .monitors = {{{0, 0, 1440, 900}, 1}}},
    // Lower than the settings window.
    {.name = "OpenboxDarkTwiceLow",
     .compositor = Compositor::xcompmgr,
     .dark = true,
     .monitors = {{{0, 0, 2560, 1440}, 2}}},
    {.name = "IcewmDarkHebrewMixed",
     .windowManager = WindowManager::icewm,
     .dark = true,
     .rightToLeft = true,
     .monitors = {{{0, 0, 1440, 900}, 1}, {{1440, 0, 2560, 1600}, 2}}},
    {.name = "IcewmLightHebrewMixed",
     .windowManager = WindowManager::icewm,
     .compositor = Compositor::xcompmgr,
     .rightToLeft = true,
     .monitors = {{{0, 0, 2880, 1800}, 2}, {{2880, 0, 1440, 900}, 1}}},
};

class Tour : public testing::TestWithParam<Desk> {
protected:
    const Desk& desk() const { return GetParam(); }
    const Words& words() const { return desk().rightToLeft ? hebrew : english; }
    // The windows of the other programs lie on the first monitor, so its scale turns the tour's
    // points into pixels: at scale 2, `at(120, 80)` is the pixel (240, 160). This relies on that
    // monitor starting at (0, 0), as it does on each desk.
    qreal scale() const { return desk().monitors.first().scale; }
    /// From points on the first monitor.
    QPoint at(int x, int y) const { return (QPointF(x, y) * scale()).toPoint(); }

    void picture(TestDesktop& desktop, const QString& what) const
    {
        // A step called `overlay` on the first desk gives `OpenboxLight-overlay.png`, so no two
        // steps may share a name.
        writePicture(settled(desktop), QString::fromLatin1(desk().name) + u'-' + what + u".png"_s);
    }
};

// One long session in which later steps need what earlier ones left behind: the shots of the mail
// window fill the history that is opened near the end. Each step also has to close its overlay or
// menu, or the next keys and clicks would go there. The asserts therefore end the tour at the
// first step that fails.
TEST_P(Tour, DISABLED_EveryWindow)
{
    TestDesktop desktop(forJourney({.monitors = desk().monitors,
                                    .windowManager = desk().windowManager,
                                    .compositor = desk().compositor,
                                    .dark = desk().dark}));
    const QRect first = desk().monitors.first().pixels;
    desktop.setWallpaper(gradientWallpaper(desktop.x().bounds().size(), desk().dark));
    if (desk().rightToLeft)
        desktop.setVariable(u"LANGUAGE"_s, u"he"_s);
    // The page is sized in points and has to follow the corners: 980 - 120 = 860 wide and 700 - 80
    // = 620 high.
    const ForeignWindow notes(
        desktop,
        {.geometry = {at(120, 80), at(980, 700)}, .picture = notesPage({860, 620}, scale()), .title = u"Trip notes"_s});
    // The title matters: the history item is looked up by it later.
    const ForeignWindow mail(
        desktop,
        {.geometry = {at(1000, 200), at(1420, 540)}, .picture = mailPage({420, 340}, scale()), .title = u"Mail"_s});

    // Empty settings leave out the default `firstRunDone=true`, so the first-run window opens.
    RunningGlimra glimra(desktop, "");
    picture(desktop, u"first-run"_s);
    ASSERT_TRUE(desktop.click(words().firstShot));
    desktop.await("the overlay", [&] { return glimra.showsOverlay(); });
    desktop.mouse().moveTo(at(400, 300));
    picture(desktop, u"overlay"_s);
    desktop.mouse().drag(at(140, 100), at(960, 660));
    picture(desktop, u"overlay-area"_s);
    // A letter picks the kind of mark, and the drag or clicks after it place the mark within the
    // chosen area.
    desktop.keyboard().press("a");
    desktop.mouse().drag(at(760, 480), at(560, 330));
    desktop.keyboard().press("t");
    desktop.mouse().click(at(600, 560));
    desktop.keyboard().type("Book the ferry");
    // Ends the typing, so that the `n` that follows picks the next mark instead of going into the
    // text. The overlay stays open.
    desktop.keyboard().press("Escape");
    desktop.keyboard().press("n");
    desktop.mouse().click(at(200, 250));
    desktop.mouse().click(at(200, 290));
    desktop.keyboard().press("h");
    desktop.mouse().drag(at(260, 270), at(700, 300));
    desktop.keyboard().press("m");
    desktop.mouse().drag(at(250, 600), at(520, 600));
    picture(desktop, u"overlay-marks"_s);
    ASSERT_TRUE(desktop.click(words().more));
    picture(desktop, u"overlay-more"_s);
    // This closes only the menu; Return then finishes the shot, which the card confirms.
    desktop.keyboard().press("Escape");
    desktop.keyboard().press("Return");
    ASSERT_TRUE(desktop.controls().await(words().copied));
    picture(desktop, u"copied"_s);

    // With these keys the end of the drag is enough to read the text, without Return.
    glimra.openOverlay("ctrl+shift+2");
    desktop.mouse().drag(at(140, 190), at(960, 460));
    ASSERT_TRUE(desktop.controls().await(words().textCopied));
    picture(desktop, u"reading"_s);

    glimra.openOverlay();
    desktop.mouse().drag(at(1010, 210), at(1410, 530));
    ASSERT_TRUE(desktop.click(words().more));
    ASSERT_TRUE(desktop.click(words().pin));
    picture(desktop, u"pin"_s);
    // The pointer is still where the click on the menu item left it, and the pin has to lie under
    // it for its menu to open.
    desktop.mouse().click(desktop.mouse().position(), Mouse::Button::right);
    picture(desktop, u"pin-menu"_s);
    // Its last item closes it, so that it covers nothing that comes later.
    desktop.keyboard().press("Up");
    desktop.keyboard().press("Return");
    // Pins and cards both count as panels, so this waits for the cards of the earlier steps as
    // well.
    ASSERT_TRUE(eventually([&] { return glimra.panels().isEmpty(); }));

    glimra.openOverlay();
    desktop.keyboard().press("2");
    // Inside the mail window, which spans 1000 to 1420 by 200 to 540, so that the window mode has
    // a window to show.
    desktop.mouse().moveTo(at(1200, 400));
    picture(desktop, u"overlay-window"_s);
    // Back from the window mode to the area mode, which the drag needs.
    desktop.keyboard().press("1");
    desktop.mouse().drag(at(1010, 210), at(1410, 530));
    desktop.keyboard().press("ctrl+s");
    ASSERT_TRUE(desktop.controls().await(words().saved));
    picture(desktop, u"saved"_s);

    glimra.openOverlay();
    desktop.keyboard().press("3");
    desktop.mouse().drag(at(1010, 210), at(1410, 530));
    picture(desktop, u"scrolling"_s);
    desktop.keyboard().press("Escape");

    // Whatever the last monitor shows, with the pointer there.
    const QRect last = desk().monitors.last().pixels;
    desktop.mouse().moveTo(last.center());
    glimra.openOverlay();
    // Plain pixels here, since `at` knows only the first monitor. With a last monitor of 1440 by
    // 900 at x = 2880, the drag runs from (2960, 80) to (3599, 449). On a desk with one monitor it
    // is simply that one again.
    desktop.mouse().drag(last.topLeft() + QPoint(80, 80), last.center());
    picture(desktop, u"overlay-last-monitor"_s);
    desktop.keyboard().press("Escape");
    desktop.mouse().moveTo(first.center());

    // The countdown is the one panel, once the last card has gone.
    ASSERT_TRUE(eventually([&] { return glimra.panels().isEmpty(); }));
    ASSERT_TRUE(desktop.trayHost().trigger(words().countdown));
    ASSERT_TRUE(eventually([&] { return !glimra.panels().isEmpty(); }));
    // Taken at once instead of through `picture`, as the countdown keeps changing the screen and
    // soon gives way to the overlay.
    writePicture(desktop.screenshot(), QString::fromLatin1(desk().name) + u"-countdown.png"_s);
    desktop.await("the overlay after the countdown", [&] { return glimra.showsOverlay(); });
    desktop.keyboard().press("Escape");

    ASSERT_TRUE(desktop.trayHost().trigger(words().history));
    ASSERT_TRUE(desktop.controls().await(words().search));
    picture(desktop, u"editor"_s);
    ASSERT_TRUE(desktop.click(words().edit));
    picture(desktop, u"edit-menu"_s);
    desktop.keyboard().press("Escape");
    // The role keeps other controls with the same name out of the search.
    const std::optional<Control> newest = desktop.controls().await(u"Mail"_s, u"list item"_s);
    ASSERT_TRUE(newest);
    desktop.mouse().click(desktop.toPixels(newest->bounds.center()), Mouse::Button::right);
    picture(desktop, u"history-menu"_s);
    // These two keys choose the item that asks before it deletes, and Escape then leaves that
    // question.
    desktop.keyboard().press("Down");
    desktop.keyboard().press("Return");
    picture(desktop, u"delete-confirmation"_s);
    desktop.keyboard().press("Escape");

    ASSERT_TRUE(desktop.trayHost().trigger(words().settings));
    picture(desktop, u"settings"_s);
    // The button and the dialog that it opens share one name, so the roles tell them apart here
    // and in the wait below.
    ASSERT_TRUE(desktop.click(words().folder, u"push button"_s));
    // The caret of its field blinks, so that the screen never stays still.
    ASSERT_TRUE(desktop.controls().await(words().folder, u"dialog"_s));
    writePicture(desktop.screenshot(), QString::fromLatin1(desk().name) + u"-folder-chooser.png"_s);
    desktop.keyboard().press("Escape");
    ASSERT_TRUE(desktop.click(words().licenses));
    picture(desktop, u"licenses"_s);
}

// Puts the desk into the test's name, as in `Desks/Tour.DISABLED_EveryWindow/OpenboxLight`, so
// that a filter can pick a single desk.
INSTANTIATE_TEST_SUITE_P(Desks, Tour, testing::ValuesIn(desks),
                         [](const testing::TestParamInfo<Desk>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Testing
