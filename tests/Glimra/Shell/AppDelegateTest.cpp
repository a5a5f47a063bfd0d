/*
 * Checks when the application shows its first-run window, at launch and on reopening. A fake
 * screen says whether it can be captured, the preferences say whether the first run is done, and
 * the titles of the open windows tell what came up.
 */
#include "Glimra/Shell/AppDelegate.h"

#include "FakeScreenCapture.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Shell/FirstRun/FirstRunWindow.h"
#include "tests/clock/ManualClock.h"
#include "tests/support/Testing.h"

using namespace std::chrono_literals;

namespace Glimra {
namespace {

/// The titles of the windows on screen.
QStringList openWindows()
{
    QStringList titles;
    for (const QWidget* window : AppWindow::openWindows())
        titles << window->windowTitle();
    return titles;
}

// The window stays away only when both conditions hold; the cases below drop one at a time.
struct Launch {
    bool permitted;
    bool firstRunDone;
    bool showsFirstRun;
};

class AtLaunch : public testing::TestWithParam<Launch> {};
INSTANTIATE_TEST_SUITE_P(Shell, AtLaunch,
                         testing::Values(Launch{true, true, false}, Launch{true, false, true},
                                         Launch{false, true, true}));

TEST_P(AtLaunch, TheFirstRunWindowShowsUntilTheScreenCanBeSeenAndAShotWasTaken)
{
    Testing::FakeScreenCapture screen;
    screen.permitted = GetParam().permitted;
    // Set before the launch, which decides by it.
    Prefs::shared().setFirstRunDone(GetParam().firstRunDone);
    AppDelegate delegate(screen);
    delegate.launch();
    EXPECT_EQ(openWindows(), GetParam().showsFirstRun ? QStringList{u"Glimra"_s} : QStringList());
}

TEST(Shell, WithoutTheScreenACaptureOrCountdownShowsTheFirstRunWindowInstead)
{
    Testing::ManualClock clock;
    Testing::FakeScreenCapture screen;
    screen.permitted = false;
    AppDelegate delegate(screen);
    delegate.reopen();
    EXPECT_EQ(openWindows(), QStringList{u"Glimra"_s});

    // A second one is never made, and a reopening leaves what shows alone.
    auto* firstRun = qobject_cast<FirstRunWindow*>(AppWindow::openWindows().value(0));
    // With no window open the pointer is null, and the test stops here.
    ASSERT_TRUE(firstRun);
    // Its keys for the settings work as in every window.
    firstRun->commands().settings->trigger();
    // Closing does not delete the window, so the pointer can still be looked up below.
    firstRun->close();
    delegate.reopen();
    // The settings window is still showing, so reopening does not bring the first-run window back.
    EXPECT_EQ(openWindows(), QStringList{u"Glimra Settings"_s});
    delegate.showFirstRunWindow();
    // Looks for the pointer, not the title, so a newly made window would not pass.
    EXPECT_EQ(AppWindow::openWindows().count(firstRun), 1);
}

} // namespace
} // namespace Glimra
