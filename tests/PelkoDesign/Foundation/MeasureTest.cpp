/*
 * Checks how a measure repairs an unusable range, places a value on it as a fraction, and writes
 * and speaks its numbers. The first two tests walk tables of inputs and results, and the other two
 * compare exact strings in several locales. The tests share only the constants below.
 */
#include "PelkoDesign/Foundation/PelkoMeasure.h"
#include "tests/PelkoDesign/Support/PelkoTesting.h"

using namespace Testing;

namespace {

constexpr double largest = std::numeric_limits<double>::max();
const PelkoLocale english{u"en_US"_s};

TEST(Measure, RepairsItsRange)
{
    // An upper bound that is not above the lower one becomes the lower plus 1, and a lower bound
    // that is not finite becomes 0. At 2^60 neighbouring doubles lie 256 apart, so adding 1 would
    // be lost and the next double is taken. Nothing finite lies above the largest double, so there
    // the lower bound moves down instead.
    const std::pair<PelkoRange, PelkoRange> cases[] = {
        {{10, 10}, {10, 11}},
        {{10, 3}, {10, 11}},
        {{-infinity, 5}, {0, 5}},
        {{notANumber, -5}, {0, 1}},
        {{-infinity, infinity}, {0, 1}},
        {{0x1p60, 0x1p60}, {0x1p60, 0x1p60 + 256}},
        {{largest, infinity}, {std::nextafter(largest, 0), largest}},
    };
    for (const auto& [given, repaired] : cases)
        EXPECT_EQ(PelkoMeasure(0, given).range(), repaired) << given.lower << " to " << given.upper;
}

TEST(Measure, PlacesAValueOnItsRange)
{
    // 15 on 10 to 30 gives 5 / 20 = 0.25. The fraction stops at 1 while the overrun is told
    // separately. Subtracting -largest from largest overflows to infinity, so the last rows need a
    // calculation that avoids the plain width.
    const struct {
        double value;
        PelkoRange range;
        double fraction;
        bool isOverrun;
    } cases[] = {
        {15, {10, 30}, 0.25, false},
        {5, {10, 30}, 0, false},
        {30, {10, 30}, 1, false},
        {31, {10, 30}, 1, true},
        {infinity, {10, 30}, 0, false},
        {notANumber, {10, 30}, 0, false},
        {0x1p60, {0x1p60, 0x1p60}, 0, false},
        {0, {-largest, largest}, 0.5, false},
        {largest, {-largest, largest}, 1, false},
        {largest, {-largest, 0}, 1, true},
    };
    for (const auto& [value, range, fraction, isOverrun] : cases) {
        const PelkoMeasure measure(value, range);
        EXPECT_EQ(measure.fraction(), fraction) << value;
        EXPECT_EQ(measure.fractionOf(value), fraction) << value;
        EXPECT_EQ(measure.isOverrun(), isOverrun) << value;
    }
}

TEST(Measure, WritesNumbersInTheLocale)
{
    EXPECT_EQ(PelkoMeasure::numberText(1234.5678, 2, english), u"1,234.57"_s);
    EXPECT_EQ(PelkoMeasure::numberText(1234.5678, -1, english), u"1,235"_s);
    // Seven places are asked for, but three are written.
    EXPECT_EQ(PelkoMeasure::numberText(1234.5678, 7, {u"de_DE"_s}), u"1.234,568"_s);
    EXPECT_EQ(PelkoMeasure::numberText(2, 3, english), u"2"_s);
    EXPECT_EQ(PelkoMeasure(0, {}, std::nullopt, 1).valueText(12.5, english), u"12.5"_s);
    EXPECT_EQ(PelkoMeasure(0, {}, u""_s, 1).valueText(12.5, english), u"12.5 "_s);
}

TEST(Measure, SpeaksItsScaleAndPace)
{
    const PelkoMeasure measure(0.9, {0, 3}, u"m"_s, 1);
    EXPECT_EQ(measure.spokenScale(1.2, english), u"0.9 m, scale 0 to 3 m, even pace 1.2 m"_s);
    EXPECT_EQ(measure.spokenScale(infinity, english), u"0.9 m, scale 0 to 3 m"_s);
    EXPECT_EQ(measure.spokenScale({}, {u"he_IL"_s}), u"0.9 m, סולם מ־0 עד 3 m"_s);
    // The unit looks like a format placeholder and must come out as plain text.
    EXPECT_EQ(PelkoMeasure(1, {0, 3}, u"%@"_s).spokenScale(2, english), u"1 %@, scale 0 to 3 %@, even pace 2 %@"_s);
}

} // namespace
