/*
 * Follows the first-run window through its stages: asking for a screen it can see, waiting for
 * one, and ready for the first shot. The tests read the labels, click buttons by their text and
 * wait for the signals that follow. The fake screen and the manual clock stand for the outside
 * world, so permission and time change only when a test says so. The last test builds the window
 * in Hebrew.
 */
#include "Glimra/Shell/FirstRun/FirstRunWindow.h"

#include "FakeScreenCapture.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Shell/Translations.h"
#include "tests/clock/ManualClock.h"
#include "tests/support/Testing.h"
#include "tests/support/Widgets.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

namespace Glimra {
namespace {

class FirstRunWindowTest : public testing::Test {
protected:
    FirstRunWindowTest() { installTranslations(); }

    /// Made and shown as the program does.
    FirstRunWindow& open()
    {
        // Destroys a window made earlier, so a reference from a former call must not be used
        // again.
        window = std::make_unique<FirstRunWindow>(screen);
        AppWindow::present(window.get());
        return *window;
    }

    // Reads the labels as they are now, so call it again after each change of stage, and only
    // after open.
    QString texts() const { return Testing::labelTexts(*window).join(u'\n'); }

    // Clock and screen are declared before the window and so outlive it.
    Testing::ManualClock clock;
    Testing::FakeScreenCapture screen;
    std::unique_ptr<FirstRunWindow> window;
};

TEST_F(FirstRunWindowTest, OnX11ItIsReadyAndTheFirstShotEndsTheFirstRun)
{
    FirstRunWindow& firstRun = open();
    // The screen can be seen from the start, so the window skips asking and opens at step 2.
    EXPECT_EQ(firstRun.stage(), FirstRunWindow::Stage::ready);
    EXPECT_THAT(texts().toStdString(), testing::HasSubstr("Press Ctrl+Shift+4 in any app"));
    EXPECT_THAT(texts().toStdString(), testing::HasSubstr("Step 2 of 2"));
    // Nothing here speaks of another computer.
    EXPECT_THAT(texts().toStdString(), testing::Not(testing::HasSubstr("Mac")));

    const QSignalSpy shots(&firstRun, &FirstRunWindow::areaShotRequested);
    Testing::click(firstRun, u"Take the first shot"_s);
    // The signal may come some time after the click, so the test waits for it.
    EXPECT_TRUE(Testing::eventually([&] { return shots.size() == 1; }));
    EXPECT_FALSE(firstRun.isVisible());
    // Reads through a new Prefs object, not the shared one.
    EXPECT_TRUE(Testing::eventually([] { return Prefs().firstRunDone(); }));
}

TEST_F(FirstRunWindowTest, WithoutX11ItSaysWhatIsNeededAndTakesOverOnceTheScreenCanBeSeen)
{
    screen.permitted = false;
    // Without a shortcut for the area shot there are no keys to name, so the text points to the
    // icon's menu instead. Set before the window is made.
    Prefs::shared().setShortcut(ShortcutName::area, std::nullopt);
    FirstRunWindow& firstRun = open();
    EXPECT_EQ(firstRun.stage(), FirstRunWindow::Stage::asking);
    EXPECT_THAT(texts().toStdString(), testing::HasSubstr("needs an X11 login"));
    EXPECT_THAT(texts().toStdString(), testing::HasSubstr("Step 1 of 2"));
    EXPECT_THAT(texts().toStdString(), testing::HasSubstr("Choose a shot in the menu of Glimra's icon"));
    EXPECT_THAT(texts().toStdString(), testing::Not(testing::HasSubstr("Mac")));

    Testing::click(firstRun, u"How do I switch to X11?"_s);
    EXPECT_TRUE(Testing::eventually([&] { return firstRun.stage() == FirstRunWindow::Stage::waiting; }));
    EXPECT_THAT(texts().toStdString(), testing::HasSubstr("choose an X11 session"));
    const QSignalSpy relaunches(&firstRun, &FirstRunWindow::relaunchRequested);
    Testing::click(firstRun, u"Reopen Glimra"_s);
    EXPECT_TRUE(Testing::eventually([&] { return relaunches.size() == 1; }));

    // Closed and shown again, it keeps its stage, and it looks for the screen once a second while it shows.
    firstRun.close();
    AppWindow::present(&firstRun);
    EXPECT_EQ(firstRun.stage(), FirstRunWindow::Stage::waiting);
    // Changing the fake is not enough: the window notices at its next look, which the clock brings
    // on by moving one second.
    screen.permitted = true;
    clock.advance(1s);
    EXPECT_EQ(firstRun.stage(), FirstRunWindow::Stage::ready);
    EXPECT_TRUE(Testing::button(firstRun, u"Take the first shot"_s));
    // The button belongs to the waiting stage and has to go with it.
    EXPECT_FALSE(Testing::button(firstRun, u"Reopen Glimra"_s));
}

TEST(InHebrew, TheWindowsSpeakItAndAreMirrored)
{
    // The default locale must be set before the translations are installed, as they go by it.
    QLocale::setDefault(QLocale(u"he"_s));
    installTranslations();
    EXPECT_TRUE(QApplication::isRightToLeft());

    Testing::FakeScreenCapture screen;
    // Never shown, so its texts and direction must be right once it is built.
    const FirstRunWindow window(screen);
    EXPECT_EQ(window.layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(Testing::labelTexts(window).contains(u"שלב 2 מתוך 2"_s));
    EXPECT_TRUE(Testing::button(window, u"לצילום הראשון"_s));
}

} // namespace
} // namespace Glimra
