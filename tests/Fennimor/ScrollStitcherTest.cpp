/*
 * Feeds a ScrollStitcher made-up views of one noise page and compares what it joins, pixel by
 * pixel, with the same page drawn in one go. The noise is seeded, so equal arguments give equal
 * views. What add() answers depends on the rows kept so far, so the order of the frames matters.
 */
#include "Fennimor/Scrolling/ScrollStitcher.h"

#include "Printing.h"

#include <QPainter>
#include <QRandomGenerator>

namespace Fennimor {
namespace {

using enum StitchOutcome::Kind;

constexpr int width = 128;
constexpr int header = 50;
constexpr int footer = 30;
constexpr int viewport = 300;

// Rows are drawn from the generator top to bottom, so images of one seed share their first rows
// whatever their height. The header in window() is thus the same for 300 rows as for 588.
QImage noise(int height, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(width / 2, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000);
    }
    return image.scaled(width, height);
}

/// Rows of a long page between a header and a footer.
QImage window(int top, int rows = viewport)
{
    static const QImage page = noise(2000, 1);
    QImage image = noise(header + rows + footer, 2);
    QPainter painter(&image);
    painter.drawImage(0, header, page, 0, top, width, rows);
    painter.drawImage(0, header + rows, noise(footer, 3));
    painter.end();
    return image;
}

TEST(ScrollStitcher, RebuildsThePageInEitherDirectionWithOneHeaderAndFooter)
{
    for (const int sign : {1, -1}) {
        const auto at = [sign](int scrolled) { return window(1000 + sign * scrolled); };
        ScrollStitcher stitcher(30'000, 8);
        EXPECT_TRUE(stitcher.makeImage().isNull());
        // New rows are counted from the furthest view kept: the views at 20 and 600 leave that at
        // 37, so 287 adds 250. The two still share 50 rows.
        const std::vector<std::pair<int, StitchOutcome>> steps{
            {0, started},     {0, unchanged},         {37, {appended, 37}}, {20, scrolledBack},
            {600, lostTrack}, {287, {appended, 250}}, {288, {appended, 1}},
        };
        for (const auto& [scrolled, outcome] : steps)
            EXPECT_EQ(stitcher.add(at(scrolled)), outcome) << sign * scrolled;
        EXPECT_EQ(stitcher.direction(), sign > 0 ? ScrollDirection::down : ScrollDirection::up);

        const QImage expected = window(sign > 0 ? 1000 : 712, viewport + 288);
        EXPECT_TRUE(stitcher.makeImage() == expected);
        EXPECT_EQ(stitcher.outputBytes(), QByteArrayView(expected.constBits(), expected.sizeInBytes()).toByteArray());
        const QImage preview = stitcher.previewImage(50);
        // One pixel in three is kept, rounded up: 128 / 3 gives 43 and 668 / 3 gives 223. A height
        // of 100 needs one in seven.
        EXPECT_EQ(preview.size(), QSize(43, 223));
        EXPECT_EQ(preview.pixel(42, 222), expected.pixel(126, 666));
        EXPECT_EQ(stitcher.previewImage(50, 100).size(), QSize(19, 96));

        EXPECT_TRUE(stitcher.takeImage() == expected);
        EXPECT_TRUE(stitcher.isEmpty() && stitcher.takeImage().isNull() && !stitcher.direction());
        EXPECT_EQ(stitcher.add(at(20)), started) << "it starts afresh";
    }
}

TEST(ScrollStitcher, IgnoresFramesThatItCannotPlace)
{
    ScrollStitcher stitcher(30'000, 8);
    EXPECT_EQ(stitcher.add({}), sizeMismatch);
    stitcher.add(window(0));
    QImage frame = window(0);
    QPainter(&frame).fillRect(0, 100, width, 3, Qt::white);
    EXPECT_EQ(stitcher.add(frame), unchanged);
    frame.fill(Qt::white);
    EXPECT_EQ(stitcher.add(frame), lostTrack);
    EXPECT_EQ(stitcher.add(window(10, viewport + 1)), sizeMismatch);
    EXPECT_TRUE(stitcher.makeImage() == window(0));

    ScrollStitcher striped(30'000, 8);
    for (const int offset : {0, 3}) {
        // Stripes that repeat every 10 rows fit a shift of 3 as well as one of 13, so the place is
        // not certain.
        QPainter(&frame).drawTiledPixmap(frame.rect(), QPixmap::fromImage(noise(10, 4)), {0, offset});
        EXPECT_EQ(striped.add(frame), offset == 0 ? started : lostTrack);
    }
}

TEST(ScrollStitcher, StopsExactlyAtItsLimit)
{
    ScrollStitcher stitcher(400, 8);
    stitcher.add(window(0));
    EXPECT_EQ(stitcher.add(window(20)), StitchOutcome(appended, 20));
    EXPECT_EQ(stitcher.add(window(90)), limitReached);
    EXPECT_EQ(stitcher.add(window(90)), limitReached);
    // The limit counts the header: 50 + 350 rows of the page fill 400, and the footer gives way.
    EXPECT_TRUE(stitcher.makeImage() == window(0, 390).copy(0, 0, width, 400));

    ScrollStitcher tiny(0, 0);
    EXPECT_EQ(tiny.add(window(0)), limitReached);
    EXPECT_EQ(tiny.height(), 1);
}

} // namespace
} // namespace Fennimor
