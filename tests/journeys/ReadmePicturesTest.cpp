// Takes the pictures of the README from the real program, on a desktop with other programs' windows. Not run by
// default: PICTURES=$PWD/docs/images build/release/bin/Journeys --gtest_also_run_disabled_tests
// --gtest_filter='ReadmePictures.*'

#include "Scenery.h"

namespace Testing {
namespace {

/// Two windows of other programs, a page of notes and a list of mail, on a soft gradient.
struct Scene {
    TestDesktop desktop;
    ForeignWindow notes;
    ForeignWindow mail;

    explicit Scene(bool dark)
        : desktop(forJourney({.size = {1600, 1000}, .compositor = Compositor::xcompmgr, .dark = dark}))
        , notes(desktop, {.geometry = {180, 120, 860, 620}, .picture = notesPage({860, 620}), .title = u"Trip notes"_s})
        , mail(desktop, {.geometry = {1080, 260, 420, 340}, .picture = mailPage({420, 340}), .title = u"Mail"_s})
    {
        desktop.setWallpaper(gradientWallpaper({1600, 1000}, dark));
    }
};

TEST(ReadmePictures, DISABLED_Overlay)
{
    Scene scene(false);
    TestDesktop& desktop = scene.desktop;
    RunningGlimra glimra(desktop);
    glimra.openOverlay();
    desktop.mouse().drag({200, 150}, {840, 560});
    ASSERT_TRUE(desktop.click(u"Arrow"_s));
    desktop.mouse().drag({700, 420}, {520, 292});
    ASSERT_TRUE(desktop.click(u"Frame"_s));
    desktop.mouse().drag({220, 262}, {820, 310});
    desktop.mouse().moveTo({900, 800});
    writePicture(settled(desktop).copy(130, 80, 930, 690), u"overlay.png"_s);
}

TEST(ReadmePictures, DISABLED_Editor)
{
    Scene scene(true);
    TestDesktop& desktop = scene.desktop;
    RunningGlimra glimra(desktop);
    glimra.openOverlay();
    desktop.mouse().drag({1090, 270}, {1490, 590});
    desktop.keyboard().press("Return");
    ASSERT_TRUE(desktop.controls().await(u"Copied"_s));
    ASSERT_TRUE(eventually([&] { return !desktop.controls().find(u"Copied"_s); }));
    glimra.openOverlay();
    desktop.mouse().drag({200, 150}, {840, 560});
    ASSERT_TRUE(desktop.click(u"Arrow"_s));
    desktop.mouse().drag({700, 420}, {520, 292});
    desktop.keyboard().press("Return");
    ASSERT_TRUE(desktop.controls().await(u"Copied"_s));
    desktop.mouse().moveTo({20, 20});
    ASSERT_TRUE(eventually([&] { return !desktop.controls().find(u"Copied"_s); }));
    ASSERT_TRUE(desktop.trayHost().trigger(u"Shot History"_s));
    ASSERT_TRUE(desktop.controls().await(u"Trip notes"_s, u"label"_s));
    desktop.mouse().moveTo({1590, 990});
    writePicture(settled(desktop).copy(212, 142, 1178, 742), u"editor.png"_s);
}

} // namespace
} // namespace Testing
