/*
 * Exercises the search for sensitive text in a shot, called directly and as a background job. The
 * same address stands on three lines, and the crop and a cover decide which of them may be found.
 * The job hands its finds to a callback unless another job has replaced it.
 */
#include "Glimra/Marking/Model/SensitiveSearch.h"

#include "Dorravan/Redaction.h"
#include "Glimra/Common/Look.h"
#include "Shots.h"

using namespace Glimra;

namespace {

constexpr Rect upperLine(140, 150, 250, 30);
constexpr Rect lowerLine(140, 230, 250, 30);

/// Three addresses, of which the crop leaves two.
Dorravan::ShotDocument shotWithAddresses()
{
    constexpr double scale = 2;
    Dorravan::ShotDocument shot = blockShot(scale);
    QPainter painter(&shot.image);
    painter.scale(scale, scale);
    painter.setFont(Look::font(16));
    for (const Rect& line : {Rect(140, 10, 250, 30), upperLine, lowerLine})
        painter.drawText(line, Qt::AlignCenter, u"maria.berg@example.com"_s);
    painter.end();
    shot.state.crop = Rect(130, 140, 270, 150);
    return shot;
}

} // namespace

TEST(SensitiveSearch, FindsWhatIsVisibleInPointsOfTheWholeShot)
{
    Dorravan::ShotDocument shot = shotWithAddresses();
    shot.state.annotations = {Dorravan::Redaction::mark(upperLine)};
    const Finds finds = findSensitiveText(shot);
    ASSERT_EQ(finds.size(), 1);
    EXPECT_EQ(finds[0].kind, Dorravan::SensitiveKind::email);
    // Near (265, 245), and not (135, 105) as counted from the crop or (530, 490) in pixels.
    EXPECT_LT(finds[0].rect.center().distance(lowerLine.center()), 4);
    EXPECT_NEAR(finds[0].rect.width(), 200, 20);

    shot.state.crop = Rect(500, 0, 10, 10);
    EXPECT_TRUE(findSensitiveText(shot).empty());
}

TEST(SensitiveSearch, AReplacedSearchNeverReports)
{
    QObject receiver;
    std::optional<Finds> found;
    Job search = searchSensitiveText(&receiver, shotWithAddresses(), [](const Finds&) { ADD_FAILURE(); });
    // Assigning over the first job drops it, and its callback must not run after that.
    search = searchSensitiveText(&receiver, shotWithAddresses(), [&](const Finds& finds) { found = finds; });
    ASSERT_TRUE(Testing::eventually([&] { return found.has_value(); }));
    EXPECT_EQ(rectsOf(*found).size(), 2);
    // Gives a late report from the first job the chance to arrive before the test ends.
    backgroundPool().waitForDone();
    QCoreApplication::processEvents();
}
