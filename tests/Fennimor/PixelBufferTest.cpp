/*
 * Builds tiny buffers whose pixels are set one by one, then checks storage, sharing with QImage,
 * and the searches that run over the pixels. Rectangles that reach past the buffer are used on
 * purpose, because clipping is part of what these methods promise.
 */
#include "Fennimor/Pixels/EdgeFinder.h"
#include "Printing.h"

namespace Fennimor {
namespace {

TEST(PixelBuffer, StoresPremultipliedBytes)
{
    // Half of 255 is 127.5 and rounds to 128; the red byte is multiplied by the same alpha.
    const PixelBuffer half(1, 1, RGBAColor{1, 0, 0, 0.5});
    EXPECT_THAT(half.bytes(), testing::ElementsAre(128, 0, 0, 128));
    EXPECT_EQ(half.color(0, 0), (RGBAColor{1, 0, 0, 128 / 255.0}));
    EXPECT_EQ(half.color(1, 0), RGBAColor::clear);

    // The first pixel has colour but no alpha and must read as clear. The second has 200 over an
    // alpha of 100, which is limited to 1, and 50 over 100, which gives 0.5.
    std::vector<quint8> bytes{9, 9, 9, 0, 200, 50, 0, 100};
    const PixelBuffer odd(2, 1, bytes);
    // Changes the caller's bytes after construction, to show that the buffer reads its own.
    bytes[4] = 0;
    EXPECT_EQ(odd.color(0, 0), RGBAColor::clear);
    EXPECT_EQ(odd.color(1, 0), (RGBAColor{1, 0.5, 0, 100 / 255.0}));
    // Three pixels need 12 bytes and the vector has 8, so there is no image.
    EXPECT_TRUE(PixelBuffer(3, 1, bytes).makeImage().isNull());
}

TEST(PixelBuffer, SharesAPictureUntilItIsWrittenTo)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(0xFF102030);
    PixelBuffer buffer = *PixelBuffer::fromImage(image);
    EXPECT_EQ(buffer.makeImage().constBits(), image.constBits());
    EXPECT_EQ(buffer.color(1, 1), RGBAColor::opaque(0x102030));

    buffer.setColor(RGBAColor::clear, 1, 1);
    EXPECT_EQ(buffer.rgba(1, 1), 0U);
    EXPECT_EQ(image.pixel(1, 1), 0xFF102030);
    // Columns 6 and 7 and rows 0 to 2 remain of the rectangle after clipping to 8 by 8.
    EXPECT_EQ(PixelBuffer::fromImage(image, PixelRect(6, -1, 9, 4))->makeImage().size(), QSize(2, 3));
    EXPECT_FALSE(PixelBuffer::fromImage(image, PixelRect(8, 0, 4, 4)));
}

TEST(PixelBuffer, FindsWhatIsVisibleAndAveragesIt)
{
    PixelBuffer buffer(10, 10, RGBAColor::clear);
    EXPECT_EQ(buffer.visibleBounds(0), std::nullopt);
    EXPECT_EQ(buffer.averageColor({0, 0, 2, 2}), RGBAColor::clear);
    buffer.setColor(RGBAColor::fromBytes(0, 0, 0, 200), 8, 1);
    buffer.setColor(RGBAColor::white, 3, 4);
    EXPECT_EQ(buffer.visibleBounds(0), PixelRect(3, 1, 6, 4));
    // The threshold is exclusive: the pixel with an alpha of exactly 200 no longer counts.
    EXPECT_EQ(buffer.visibleBounds(200), PixelRect(3, 4, 1, 1));
    EXPECT_EQ(buffer.averageColor({3, 4, 2, 1}), RGBAColor::white.withAlpha(0.5));
    EXPECT_EQ(buffer.averageColor({10, 0, 2, 2}), std::nullopt);
}

TEST(PixelBuffer, FindsContentSurroundingsAndEdges)
{
    PixelBuffer buffer(20, 20, RGBAColor::white);
    buffer.fill({5, 7, 30, 4}, RGBAColor::black);
    buffer.setColor(RGBAColor::fromBytes(12, 0, 0), 6, 8);
    buffer.setColor(RGBAColor::fromBytes(13, 0, 0), 15, 8);
    // The search area ends before column 10, so of the black band from column 5 on, five columns
    // are found.
    EXPECT_EQ(buffer.trimmedContentRect({-3, -3, 13, 40}, 0), PixelRect(5, 7, 5, 4));
    EXPECT_EQ(buffer.trimmedContentRect({-3, -3, 6, 6}, 0), PixelRect(-3, -3, 6, 6));
    EXPECT_EQ(buffer.dominantSurroundingColor({5, 7, 15, 4}), RGBAColor::white);
    EXPECT_EQ(buffer.dominantSurroundingColor({10, 8, 2, 2}), RGBAColor::black);
    // With a tolerance of 12 the walk to the left passes the pixel of 12 at column 6 and stops at
    // the white; to the right it stops before the 13 at column 15.
    EXPECT_EQ(EdgeFinder::span(buffer, 10, 8, 12), (EdgeSpan{5, 14, 7, 10}));
    EXPECT_EQ(EdgeFinder::span(buffer, 2, 2, 0), (EdgeSpan{0, 19, 0, 19}));
    EXPECT_EQ(EdgeFinder::span(buffer, 20, 2, 0), std::nullopt);
}

TEST(PixelRect, CoversWithoutGainingARowFromRounding)
{
    EXPECT_EQ(PixelRect::covering({0.5, 0.5, 1, 1}), PixelRect(0, 0, 2, 2));
    for (int pixel = 1; pixel < 200; ++pixel) {
        const PixelRect pixels(pixel, pixel, pixel, 7);
        // Dividing by 1.75 and multiplying again can end a hair beyond a whole number, which plain
        // rounding outwards would turn into an extra row or column.
        ASSERT_EQ(PixelRect::covering(pixels.toRect().scaled(1 / 1.75).scaled(1.75)), pixels);
    }
    EXPECT_EQ(PixelRect::covering({-1e300, 2, 2e300, 1}).clamped(10, 10), PixelRect(0, 2, 10, 1));
}

} // namespace
} // namespace Fennimor
