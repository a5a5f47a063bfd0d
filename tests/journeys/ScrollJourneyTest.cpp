#include "Journey.h"
#include "tests/support/ScrollingPage.h"

#include <QDirIterator>

namespace Testing {
namespace {

struct Scrolling {
    bool compositor;
    int scale;
    QList<int> positions;
};

void PrintTo(const Scrolling& scrolling, std::ostream* stream)
{
    *stream << "scale " << scrolling.scale << (scrolling.compositor ? " with" : " without") << " a compositor";
}

/// The picture of the one shot in the history, once its files are whole.
QImage keptPicture(const RunningGlimra& glimra)
{
    EXPECT_TRUE(eventually([&] { return QFile::exists(glimra.historyFolder() + u"/index.json"_s); }));
    QFile file(
        QDirIterator(glimra.historyFolder(), {u"picture.png"_s}, QDir::Files, QDirIterator::Subdirectories).next());
    return file.open(QIODevice::ReadOnly) ? pixelsOf(file.readAll()) : QImage();
}

class ScrollJourney : public testing::TestWithParam<Scrolling> {};
INSTANTIATE_TEST_SUITE_P(DownAndUp, ScrollJourney,
                         testing::Values(Scrolling{false, 1, {0, 37, 38, 420, 533, 1001, 1300}},
                                         Scrolling{true, 2, {1300, 1211, 800, 797, 402, 90}}));

TEST_P(ScrollJourney, ThePageComesOutPixelForPixelWithTheControlsLyingOverIt)
{
    const auto& [compositor, scale, positions] = GetParam();
    TestDesktop desktop(forJourney({.scale = double(scale), .compositor = compositor}));
    const QRect area(20, 40, 1240, 700);
    const ScrollingPage page(area.size(), 1300);
    ForeignWindow reader(desktop, {.geometry = area, .picture = page.at(positions.first())});
    reader.activate();
    RunningGlimra glimra(desktop);

    glimra.openOverlay();
    desktop.keyboard().press("3");
    desktop.mouse().drag(area.topLeft(), area.bottomRight() + QPoint(1, 1));
    const auto done = desktop.controls().await(u"Done"_s);
    ASSERT_TRUE(done);
    EXPECT_TRUE(area.contains(desktop.toPixels(done->bounds.center())));

    // The wheel and the keys reach the page.
    ASSERT_TRUE(eventually([&] { return reader.hasFocus(); }));
    desktop.mouse().moveTo({300, 300});
    desktop.mouse().scroll(1);
    desktop.keyboard().press("Next");
    const xcb_keycode_t pageDown = desktop.keyboard().keycodeOf("Next");
    EXPECT_TRUE(eventually([&] { return reader.clickCount() == 1 && reader.keysPressed().endsWith(pageDown); }));

    for (const int position : positions) {
        reader.setPicture(page.at(position));
        const int height = area.height() + std::abs(position - positions.first());
        ASSERT_TRUE(desktop.controls().await(u"\u2066%1 × %2\u2069"_s.arg(area.width() / scale).arg(height / scale)))
            << position;
    }
    desktop.keyboard().press("Return");

    const auto [top, bottom] = std::ranges::minmax(positions);
    EXPECT_TRUE(keptPicture(glimra) == page.between(top, bottom));
    EXPECT_TRUE(reader.keysPressed().endsWith(pageDown));

    // Return belongs to the other programs again.
    EXPECT_TRUE(reader.grabKey(desktop.keyboard().keycodeOf("Return"), 0));
}

} // namespace
} // namespace Testing
