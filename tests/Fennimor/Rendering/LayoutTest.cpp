/*
 * Checks pure geometry without rendering a picture: where crop and backdrop place the image, how
 * arrow heads scale, and in which order glyphs are laid out. Expected numbers are exact except for
 * the arrow shaft, which is compared with `IsAbout`.
 */
#include "../Printing.h"
#include "Fennimor/Rendering/ArrowGeometry.h"
#include "Fennimor/Rendering/CanvasLayout.h"
#include "Fennimor/Rendering/Figures/Lettering.h"

namespace Fennimor {
namespace {

TEST(CanvasLayout, UsesACropThatLeavesAtLeastAPixel)
{
    const Rect whole(0, 0, 400, 300);
    // A negative width is turned round before clipping: 450 with -100 spans 350 to 450, of which
    // 350 to 400 lies in the picture. The size counts in pixels: at scale 2, 0.4 points are 0.8
    // pixels and the crop is ignored, while 0.6 are 1.2 and it holds.
    const std::vector<std::tuple<double, Rect, Rect>> cases{
        {1, {450, 10, -100, 20}, {350, 10, 50, 20}}, {1, {500, 0, 10, 10}, whole},  {2, {5, 5, 0.4, 10}, whole},
        {2, {5, 5, 0.6, 10}, {5, 5, 0.6, 10}},       {0.5, {5, 5, 0.8, 10}, whole},
    };
    for (const auto& [scale, crop, visible] : cases)
        EXPECT_EQ(CanvasLayout::make(whole.size, scale, crop, {}).cropRect, visible);
}

TEST(CanvasLayout, PadsFitsAndCentresOnWholePixels)
{
    const Rect crop(7, 9, 300, 100);
    const auto square =
        CanvasLayout::make({400, 300}, 2, crop, Backdrop{.padding = 20, .aspect = BackdropAspect::square});
    // The width is 300 + 2 × 20 = 340 and sets the side of the square; the spare height puts the
    // image at (340 - 100) / 2 = 120.
    EXPECT_EQ(square, (CanvasLayout{{340, 340}, {20, 120, 300, 100}, crop}));
    EXPECT_EQ(square.canvasPoint({7, 9}), Point(20, 120));

    const auto odd = CanvasLayout::make({100.3, 50}, 1, {}, Backdrop{.padding = 10});
    // 120.3 is rounded up to whole pixels, and the image still starts at 10, not at 10.35, so that
    // its pixels are not blurred.
    EXPECT_EQ(odd.canvasSize, Size(121, 70));
    EXPECT_EQ(odd.imageRect.origin, Point(10, 10));
    EXPECT_EQ(CanvasLayout::make({90, 90}, 1, {}, Backdrop{.aspect = BackdropAspect::sixteenNine}).canvasSize,
              Size(160, 90));
}

TEST(ArrowGeometry, HeadsFollowTheWidthAndShrinkOnShortArrows)
{
    using namespace ArrowGeometry;
    EXPECT_EQ(metrics(4, 200), (Metrics{14.4, 12, 4}));
    // The head is cut from 14.4 to 9 and from 12 to 7.5, which keeps its proportions; the shaft
    // keeps its 4.
    EXPECT_EQ(metrics(4, 20), (Metrics{9, 7.5, 4}));
    EXPECT_EQ(metrics(0.5, 200), (Metrics{12, 11, 1}));
    EXPECT_TRUE(straightArrowPath({5, 5}, {5, 5}, 4, false).isEmpty());
    // 13 points from the tip, a head 14.4 long and 12 wide reaches 5.4 to either side, but the
    // shaft alone only 2. The point is therefore inside just when the start has a head too.
    EXPECT_FALSE(straightArrowPath({}, {200, 0}, 4, false).contains(QPointF(13, 4)));
    EXPECT_TRUE(straightArrowPath({}, {200, 0}, 4, true).contains(QPointF(13, 4)));
    EXPECT_THAT(Rect(curvedArrow({}, {200, 0}, {100, 0}, 4, true).shaft.boundingRect()), IsAbout(Rect(9, 0, 182, 0)));
}

TEST(Lettering, ALineRunsInTheDirectionOfItsScriptAndEmojiKeepTheirColours)
{
    Lettering hebrew({.size = 20});
    hebrew.addLine(u"שלום."_s, {});
    const auto height = [](const QPainterPath& glyph) { return glyph.boundingRect().height(); };
    // The flattest glyph is the full stop. It comes last in the text, so from right to left it has
    // to end up at the left.
    EXPECT_LT(std::ranges::min(hebrew.outlines(), {}, height).boundingRect().right(), 8);

    Lettering emoji({.size = 20});
    emoji.addLine(u"1👍🏽"_s, {});
    // Only the digit has an outline; the thumb and its skin tone form a single coloured glyph that
    // is inked separately.
    EXPECT_EQ(emoji.outlines().size(), 1U);
    EXPECT_EQ(emoji.inks(RGBAColor::black).size(), 2U);
}

} // namespace
} // namespace Fennimor
