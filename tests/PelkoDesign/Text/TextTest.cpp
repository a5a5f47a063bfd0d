/*
 * Measures laid-out text to check fractional sizes, digit widths and how fitted() trades size for
 * room.
 */
#include "PelkoDesign/Drawing/PelkoText.h"
#include "tests/PelkoDesign/Support/PelkoTesting.h"

namespace {

TEST(Text, HasFractionalSizesAndEquallyWideDigits)
{
    const auto width = [](const QString& text, PelkoFont font) { return PelkoText(text, font, Qt::black).width(); };
    EXPECT_NEAR(width(u"Harbour"_s, {10.5}) / width(u"Harbour"_s, {10}), 1.05, 0.002);
    EXPECT_LT(width(u"1171"_s, {10}), width(u"0000"_s, {10}) - 1);
    const PelkoFont tabular = PelkoFont{10}.withMonospacedDigits();
    EXPECT_NEAR(width(u"1171"_s, tabular), width(u"0000"_s, tabular), 0.05);
}

TEST(Text, ShrinksBeforeItLosesItsEnd)
{
    const PelkoText text(u"0123456789"_s, {.size = 20, .monospaced = true}, Qt::black);

    // 0.7 lies above the lowest scale of 0.6, so shrinking alone is enough.
    const PelkoText shrunk = text.fitted(0.7 * text.width(), 0.6);
    EXPECT_EQ(shrunk.text(), text.text());
    EXPECT_NEAR(shrunk.height(), 0.7 * text.height(), 1e-6);

    // At scale 0.6 each of the ten equal digits takes 0.06 of the full width, so 0.31 has room for
    // five cells: four digits and the ellipsis.
    const PelkoText cut = text.fitted(0.31 * text.width(), 0.6);
    EXPECT_EQ(cut.text(), u"0123…"_s);
    EXPECT_NEAR(cut.height(), 0.6 * text.height(), 1e-6);

    EXPECT_EQ(text.fitted(-5, 0.6).text(), QString());
    EXPECT_EQ(PelkoText().fitted(-5).text(), QString());
}

} // namespace
