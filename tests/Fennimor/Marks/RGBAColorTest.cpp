/*
 * Converts colours from text, to text and through QColor, and compares each result with a literal
 * value. Samples are taken from `RGBAColor::palette` by index, so the expected texts depend on the
 * order of its entries.
 */
#include "Fennimor/Marks/RGBAColor.h"

#include "../Printing.h"

namespace Fennimor {
namespace {

TEST(RGBAColor, ReadsHexadecimalTexts)
{
    EXPECT_EQ(RGBAColor::fromHex(u" #ff3b30\n"), RGBAColor::palette[0]);
    // The short form doubles each digit: f80 stands for ff 88 00, which is 255, 136, 0.
    EXPECT_EQ(RGBAColor::fromHex(u"f80"), RGBAColor::fromBytes(255, 136, 0));
    EXPECT_EQ(RGBAColor::fromHex(u"#01020380"), RGBAColor::fromBytes(1, 2, 3, 128));
    // Several of these have an accepted length and fail on a character instead, such as a sign, an
    // inner space or a full-width letter.
    for (const auto* text : {u"", u"#", u"##f80", u"f800", u"f8000", u"f8g", u"ff 000", u"+f0000", u"0x0x0x", u"ｆ80"})
        EXPECT_EQ(RGBAColor::fromHex(text), std::nullopt) << QString::fromUtf16(text).toStdString();
}

TEST(RGBAColor, WritesEachFormat)
{
    using enum ColorFormat;
    const RGBAColor red = RGBAColor::palette[0];
    // An alpha of 0.999 is 254.7 of 255 and rounds to opaque, so hex leaves out the alpha pair;
    // 0.5 is 127.5 and is written as 80.
    const std::vector<std::tuple<RGBAColor, ColorFormat, QString>> cases{
        {red.withAlpha(0.999), hex, u"#FF3B30"_s},
        {red.withAlpha(0.5), hex, u"#FF3B3080"_s},
        {{1e300, -1e300, 1.2}, hex, u"#FF00FF"_s},
        {red, rgb, u"rgb(255, 59, 48)"_s},
        {red.withAlpha(0.5), rgb, u"rgba(255, 59, 48, 0.5)"_s},
        {red.withAlpha(0), rgb, u"rgba(255, 59, 48, 0)"_s},
        {red, hsl, u"hsl(3, 100%, 59%)"_s},
        {{1, 0, 0.005}, hsl, u"hsl(0, 100%, 50%)"_s},
        {RGBAColor::palette[3], hsl, u"hsl(135, 59%, 49%)"_s},
        {red, oklch, u"oklch(65.4% 0.232 28.7)"_s},
        {{0, 0, 1}, oklch, u"oklch(45.2% 0.313 264.1)"_s},
        {RGBAColor::white, oklch, u"oklch(100.0% 0.000 0.0)"_s},
    };
    for (const auto& [color, format, text] : cases)
        EXPECT_EQ(color.string(format), text);
}

TEST(RGBAColor, KnowsItsContrastAndSurvivesQColor)
{
    // The extreme of the usual formula: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_DOUBLE_EQ(RGBAColor::contrastRatio(RGBAColor::black, RGBAColor::white), 21);
    for (const RGBAColor& color : RGBAColor::palette) {
        const bool isLight = color == RGBAColor::palette[2] || color == RGBAColor::white;
        EXPECT_EQ(color.contrastingTextColor(), isLight ? RGBAColor::black : RGBAColor::white);
        EXPECT_EQ(RGBAColor::fromQColor(color.toQColor()), color);
    }
}

} // namespace
} // namespace Fennimor
