#include "Journey.h"

namespace Testing {
namespace {

/// The editor's smallest size, in points.
constexpr QSize smallestEditor(1010, 560);

/// The editor's own window in pixels, without a frame; empty while it is not on the screen.
QRect editorOf(const TestDesktop& desktop, const RunningGlimra& glimra)
{
    for (const WindowInfo& window : desktop.windows()) {
        if (window.isManaged && window.pid == glimra.process().pid() && window.title == u"Glimra"_s
            && desktop.x().isViewable(window.id))
            return window.geometry;
    }
    return {};
}

// fluxbox follows the size hints that openbox and icewm ignore, and at scale 2 made the editor 65534 pixels square.
TEST(EditorOnEachManager, FluxboxOpensTheEditorWithinTheScreenAtScaleTwo)
{
    for (const QSize pixels : {QSize(2560, 1440), QSize(1920, 1080)}) {
        SCOPED_TRACE(testing::PrintToString(pixels));
        TestDesktop desktop(forJourney({.size = pixels, .scale = 2, .windowManager = WindowManager::fluxbox}));
        const RunningGlimra glimra(desktop);
        ASSERT_TRUE(desktop.trayHost().trigger(u"Shot History"_s));
        // Where there is room for it, it opens at the size it is meant to have; else it takes the room there is.
        const QSize meant = (smallestEditor * 2).boundedTo(desktop.workArea().size() - QSize(40, 80));
        QRect editor;
        EXPECT_TRUE(eventually([&] {
            editor = editorOf(desktop, glimra);
            return !editor.isEmpty() && desktop.workArea().contains(editor) && editor.width() >= meant.width()
                   && editor.height() >= meant.height();
        })) << testing::PrintToString(editor);
    }
}

// A tiling manager gave the editor a third of the screen beside two windows, and cut off its strip and picture.
TEST(EditorOnEachManager, OnATilingManagerTheEditorFloatsAtItsOwnSizeBesideTwoWindows)
{
    const Monitor screens[] = {{{0, 0, 1920, 1080}, 1}, {{0, 0, 2560, 1440}, 2}};
    for (const Monitor& screen : screens) {
        SCOPED_TRACE(testing::PrintToString(screen.pixels) + " at " + std::to_string(screen.scale));
        TestDesktop desktop(
            forJourney({.size = screen.pixels.size(), .scale = screen.scale, .windowManager = WindowManager::i3}));
        const ForeignWindow mail(desktop, {.title = u"Mail"_s});
        const ForeignWindow notes(desktop, {.colour = Qt::darkGreen});
        const RunningGlimra glimra(desktop);
        ASSERT_TRUE(desktop.trayHost().trigger(u"Shot History"_s));
        const QSize smallest = smallestEditor * screen.scale;
        QRect editor;
        EXPECT_TRUE(eventually([&] {
            editor = editorOf(desktop, glimra);
            return editor.width() >= smallest.width() && editor.height() >= smallest.height()
                   && desktop.workArea().contains(editor);
        })) << testing::PrintToString(editor);
        // The other two keep the screen between them.
        EXPECT_TRUE(eventually([&] {
            return mail.frameGeometry().width() + notes.frameGeometry().width() > screen.pixels.width() * 9 / 10;
        }));
    }
}

} // namespace
} // namespace Testing
