/*
 * Checks how stripsOf cuts a picture into overlapping strips and how mergeStrips joins what was
 * read in each into one Harvest. Results of a strip are relative to its own top, so merging moves
 * them down by that top and settles what both strips saw.
 */
#include "Dorravan/Text/Strips.h"

#include "tests/support/Testing.h"

namespace Dorravan::TextReader {
namespace {

using Fennimor::Rect;
using testing::ElementsAre;

const Strip upper{0, 1000, 0, 60};
const Strip lower{880, 720, 60, 0};

TEST(Strips, OnlyTallPicturesAreCut)
{
    EXPECT_THAT(stripsOf({800, 1500}, 1), ElementsAre(Strip{0, 1500}));
    EXPECT_THAT(stripsOf({1600, 1600}, 1), ElementsAre(Strip{0, 1600}));
    EXPECT_THAT(stripsOf({800, 3000}, 1.5), ElementsAre(Strip{0, 3000}));
    EXPECT_THAT(stripsOf({800, 1600}, 1.25), ElementsAre(upper, lower));
    // Neighbours share 240 pixels, 120 to each: 0 to 2000, 1760 to 3760, and 3520 to 4000 with
    // what is left.
    EXPECT_THAT(stripsOf({1000, 4000}, 2),
                ElementsAre(Strip{0, 2000, 0, 120}, Strip{1760, 2000, 120, 120}, Strip{3520, 480, 120, 0}));
}

TEST(Strips, AReadingThatNobodyWaitsForCutsWideCoarsePicturesToo)
{
    constexpr auto background = Urgency::background;
    EXPECT_THAT(stripsOf({3680, 1880}, 1, background), ElementsAre(Strip{0, 1000, 0, 60}, Strip{880, 1000, 60, 0}));
    EXPECT_THAT(stripsOf({3680, 1880}, 1), ElementsAre(Strip{0, 1880}));
    EXPECT_THAT(stripsOf({3680, 1880}, 2, background), ElementsAre(Strip{0, 1880}));
    EXPECT_THAT(stripsOf({3680, 1500}, 1, background), ElementsAre(Strip{0, 1500}));
}

TEST(Strips, ALineInTheOverlapIsTakenOnce)
{
    const auto line = [](const QString& text, double middle) {
        return Fennimor::TextFragment{text, {0, middle - 10, 100, 20}};
    };
    // The strips share rows 880 to 1000 and divide them at 940. The upper one keeps middles below
    // 940; in the lower one 59 means 939 and is dropped, 60 means 940 and is kept.
    Harvest whole;
    mergeStrips(whole, upper, {.lines = {line(u"upper a"_s, 939), line(u"upper b"_s, 940)}});
    mergeStrips(whole, lower, {.lines = {line(u"lower a"_s, 59), line(u"lower b"_s, 60)}});
    EXPECT_THAT(whole.lines, ElementsAre(line(u"upper a"_s, 939), line(u"lower b"_s, 940)));
}

TEST(Strips, AFindCutByAnEdgeIsUnitedWithTheWholeOne)
{
    const auto card = [](double top, double height) { return Find{SensitiveKind::card, Rect(0, top, 100, height)}; };
    // With 14 rows visible, the upper strip sees 986 to 1000 and the lower one 986 to 1006, which
    // become one find. The finds at 300 and 302 overlap too, but come from one strip and stay
    // apart.
    for (const double cutHeight : {14.0, 8.0}) {
        Harvest whole;
        mergeStrips(whole, upper, {.finds = {card(1000 - cutHeight, cutHeight)}});
        mergeStrips(whole, lower, {.finds = {card(120 - cutHeight, 20), card(300, 20), card(302, 20)}});
        EXPECT_THAT(whole.finds, ElementsAre(card(1000 - cutHeight, 20), card(1180, 20), card(1182, 20)));
    }
}

TEST(Strips, ACodeCountsOnceAcrossStripsButTwiceWithinOne)
{
    Harvest whole;
    mergeStrips(whole, upper, {.codes = {u"a"_s}});
    mergeStrips(whole, lower, {.codes = {u"a"_s, u"b"_s, u"b"_s}});
    EXPECT_THAT(whole.codes, ElementsAre(u"a"_s, u"b"_s, u"b"_s));
}

} // namespace
} // namespace Dorravan::TextReader
