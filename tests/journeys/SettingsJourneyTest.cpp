/*
 * Records a new hot key in the settings window of the running program and then uses it twice: at
 * once, and in a second run on the same desktop.
 */
#include "Journey.h"

namespace Testing {
namespace {

TEST(Settings, AHotKeyRecordedThereWorksAtOnceAndAfterARelaunch)
{
    TestDesktop desktop(forJourney());
    {
        RunningGlimra glimra(desktop);
        ASSERT_TRUE(desktop.trayHost().trigger(u"Settings…"_s));
        ASSERT_TRUE(desktop.click(u"Capture window"_s, u"push button"_s));
        ASSERT_TRUE(desktop.controls().await(u"Capture window"_s, u"push button"_s));
        desktop.keyboard().press("ctrl+alt+w");
        ASSERT_TRUE(eventually([&] {
            const auto recorder = desktop.controls().find(u"Capture window"_s, u"push button"_s);
            return recorder && recorder->description == u"Ctrl+Alt+W"_s;
        }));
        // The settings window is still in front, and the keys already work everywhere.
        glimra.openOverlay("ctrl+alt+w");
        desktop.keyboard().press("Escape");
        ASSERT_TRUE(eventually([&] { return !glimra.showsOverlay(); }));
    }
    // The first run quit at the end of the block above, so this one can know the keys only from
    // what that run stored.
    RunningGlimra again(desktop);
    again.openOverlay("ctrl+alt+w");
}

} // namespace
} // namespace Testing
