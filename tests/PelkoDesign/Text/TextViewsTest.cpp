/*
 * Checks the small text views by what they say to accessibility and by the pixels they paint.
 * Views are built straight from a set of values; those whose looks matter go on a Stage, where
 * colours tell their parts apart. Where a view moves, an AnimationClock is created before it, so
 * that each frame comes only when the test asks for it.
 */
#include "PelkoDesign/Locale/PelkoStrings.h"
#include "PelkoDesign/Text/PelkoDimension.h"
#include "PelkoDesign/Text/PelkoDimensionEnd.h"
#include "PelkoDesign/Text/PelkoDimensionReveal.h"
#include "PelkoDesign/Text/PelkoDuration.h"
#include "PelkoDesign/Text/PelkoFreshness.h"
#include "PelkoDesign/Text/PelkoReading.h"
#include "tests/PelkoDesign/Support/PelkoTesting.h"

using namespace Testing;
using namespace std::chrono_literals;

namespace {

/// The middle of all pixels in which the channel that `read` gives is clearly the strongest.
double middleOf(const QImage& picture, int (*read)(QRgb))
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // White and grey have equal channels and faint edges nearly so; a lead of more than
            // 100 over green keeps only the strongly coloured pixels.
            if (read(picture.pixel(x, y)) > qGreen(picture.pixel(x, y)) + 100) {
                sum += x;
                ++count;
            }
        }
    }
    // Without a matching pixel this is 0.0 / 0, not a number, which fails the caller's comparison
    // instead of passing by chance.
    return sum / count;
}

TEST(Reading, SpeaksItsLabelValueAndUnit)
{
    PelkoReading reading({.label = u"Pulse"_s, .value = u"72"_s, .unit = u"bpm"_s, .approx = true});
    EXPECT_EQ(spokenLabel(reading), u"Pulse"_s);
    EXPECT_EQ(spokenValue(reading), u"about 72 bpm"_s);

    // The new values replace the old ones as a whole: label, unit and the "about" are left out
    // here and so are no longer spoken.
    reading.setValues({.value = u"72"_s});
    EXPECT_EQ(spokenLabel(reading), QString());
    EXPECT_EQ(spokenValue(reading), u"72"_s);
}

TEST(Reading, RunsInTheDirectionOfItsUnitWhateverSurroundsIt)
{
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const QString& unit : {u"kg"_s, u"מטר"_s}) {
            Stage stage(new PelkoReading({.value = u"72"_s, .unit = unit, .size = PelkoTokens::Reading::xl}),
                        {200, 90});
            stage.setLayoutDirection(direction);
            PelkoEnvironment::set(&stage, [](PelkoEnvironment& environment) {
                environment.foreground = QColor(Qt::red);
                environment.pelkoQuiet = QColor(Qt::blue);
            });
            // The number is painted red and the unit blue, so a positive difference means that the
            // unit stands to the right of its number. The Hebrew unit must turn this round in both
            // layout directions.
            const double unitFromNumber = middleOf(stage.picture(), qBlue) - middleOf(stage.picture(), qRed);
            EXPECT_GT(containsRightToLeftScript(unit) ? -unitFromNumber : unitFromNumber, 0);
        }
    }
}

TEST(Reading, RollsOnlyTheDigitsThatChangeAndOnlyWithANumber)
{
    AnimationClock clock;
    auto* const reading = new PelkoReading({.value = u"71"_s, .number = 71});
    Stage stage(reading, reading->sizeHint());
    // At its hinted size the reading is two digits wide, so the left half, less one pixel, holds
    // only the 7 that 71 and 72 share.
    const QRect firstDigit(Stage::margin, Stage::margin, reading->width() / 2 - 1, reading->height());
    const QImage before = stage.picture();

    reading->setValues({.value = u"72"_s, .number = 72});
    clock.pass(0.1);
    const QImage during = stage.picture();
    clock.settle();
    EXPECT_NE(during, before);
    EXPECT_NE(during, stage.picture());
    EXPECT_EQ(during.copy(firstDigit), before.copy(firstDigit));

    // Without a number there is nothing to roll from or to, so the picture is final at once, with
    // no time passed on the clock.
    reading->setValues({.value = u"71"_s});
    EXPECT_EQ(stage.picture(), before);
}

TEST(Duration, IsSpokenInHoursAndWholeMinutes)
{
    // Minutes are cut off, not rounded: 119.9 s is 1 min and 3661 s is 1 h 01 min. Negative and
    // non-finite input counts as zero. The last case is 2^70 hours, more than a 64-bit integer
    // holds, and must still come out digit by digit.
    const std::pair<double, QString> cases[] = {
        {0, u"0 min"_s},         {0.5, u"<1 min"_s},        {59.9, u"<1 min"_s},
        {119.9, u"1 min"_s},     {3599, u"59 min"_s},       {3600, u"1 h 00 min"_s},
        {3661, u"1 h 01 min"_s}, {90000, u"25 h 00 min"_s}, {-5, u"0 min"_s},
        {infinity, u"0 min"_s},  {notANumber, u"0 min"_s},  {3600 * 0x1p70, u"1180591620717411303424 h 00 min"_s},
    };
    for (const auto& [seconds, spoken] : cases) {
        PelkoDuration duration({.seconds = seconds});
        EXPECT_EQ(spokenValue(duration), spoken);
    }
}

TEST(Freshness, SaysAsMuchOfTheDateAsDiffersAndWhenItIsStale)
{
    using Verb = PelkoFreshness::Verb;
    const PelkoDate now = dateOf("2026-06-17T14:05:00Z");
    const QString source = u" · "_s + isolated(u"Buoy"_s);
    // With a limit of 3600 s, an age of exactly 3600 s is still fresh and 3601 s is out of date.
    // That second also turns 13:05:00 into 13:04:59, shown as 13:04. Going back 15 h crosses
    // midnight and adds the day, and 365 days add the year. A limit that is infinite or not a
    // number never makes the line stale.
    const struct {
        PelkoSeconds age;
        Verb verb;
        double staleAfter;
        QString line;
    } cases[] = {
        {1h, Verb::updated, 3600, u"Updated 13:05"_s + source},
        {1h + 1s, Verb::checked, 3600, u"Checked 13:04"_s + source + u" · out of date"_s},
        {15h, Verb::updated, notANumber, u"Updated 16 Jun, 23:05"_s + source},
        {365 * 24h, Verb::updated, infinity, u"Updated 17 Jun 2025, 14:05"_s + source},
    };
    for (const auto& [age, verb, staleAfter, line] : cases) {
        PelkoFreshness freshness({now - age, verb, u"Buoy"_s, staleAfter, now});
        freshness.setLocale(QLocale(u"en_GB"_s));
        EXPECT_EQ(spokenLabel(freshness), line);
        // At half its natural width the line has to wrap and grow taller; at the full width it
        // must not.
        EXPECT_GT(freshness.heightForWidth(freshness.sizeHint().width() / 2), freshness.sizeHint().height());
        EXPECT_EQ(freshness.heightForWidth(freshness.sizeHint().width()), freshness.sizeHint().height());
    }
}

TEST(Freshness, WaitsForTheNextMinuteOnlyWhileItShowsTheRealTime)
{
    PelkoFreshness freshness({.updated = pelkoNow()});
    const auto* const timer = freshness.findChild<QTimer*>();
    EXPECT_FALSE(timer->isActive());
    freshness.show();
    EXPECT_TRUE(timer->isActive());
    // The next change of minute is never more than 60 s away.
    EXPECT_LE(timer->interval(), 60'000);
    freshness.hide();
    EXPECT_FALSE(timer->isActive());

    freshness.show();
    // A fixed time never moves on, so even a visible view has nothing to wait for.
    freshness.setValues({.fixedNow = pelkoNow()});
    EXPECT_FALSE(timer->isActive());
}

TEST(Dimension, DrawsItsEndMarkOnlyWhenTheLineIsAlmostWhole)
{
    // The mark starts at exactly 0.98. Below zero nothing is drawn, while a fraction that is not a
    // number counts as a whole line.
    const struct {
        double drawn;
        bool hasLine;
        bool hasMark;
    } cases[] = {{-1, false, false}, {0.979, true, false}, {0.98, true, true}, {notANumber, true, true}};
    for (const auto& [drawn, hasLine, hasMark] : cases) {
        Stage stage(new PelkoDimensionEnd({PelkoDimensionEnd::Side::trailing, drawn, QColor(Qt::black)}), {56, 30});
        EXPECT_EQ(stage.colorAt({0, 15}) == Qt::black, hasLine) << drawn;
        EXPECT_EQ(stage.colorAt({49, 1}) == Qt::black, hasMark) << drawn;
    }
}

TEST(Dimension, KeepsRoomForBothEndsBesideALongValue)
{
    auto* const dimension = new PelkoDimension({.value = QString(80, u'8'), .unit = u"px"_s, .hue = QColor(Qt::red)});
    Stage stage(dimension, {200, 40});
    // Eighty digits are far wider than 200 pixels, yet the points 20 pixels in from either side
    // must still show the line.
    EXPECT_EQ(stage.colorAt({20, 20}), Qt::red);
    EXPECT_EQ(stage.colorAt({180, 20}), Qt::red);
    EXPECT_EQ(spokenValue(*dimension), QString(80, u'8') + u" px"_s);
}

TEST(DimensionReveal, DrawsTheLineInWhenShownAndForEachNewKey)
{
    AnimationClock clock;
    double drawn = -1;
    auto* const reveal = new PelkoDimensionReveal(1, new QWidget, [&](double fraction) { drawn = fraction; });
    // Until it is shown the line counts as whole; showing it sets the fraction back to 0 and
    // starts the drawing.
    EXPECT_EQ(drawn, 1);
    Stage stage(reveal, {100, 20});
    EXPECT_EQ(drawn, 0);
    clock.pass(0.18);
    // The line is whole after 0.18 s. Setting the key it already has must not start it again,
    // which would show as a fraction below 1.
    reveal->setKey(1);
    EXPECT_EQ(drawn, 1);

    reveal->setKey(2);
    clock.pass(0.09);
    // Half of the time draws more than half of the line, as the movement slows towards its end.
    EXPECT_THAT(drawn, testing::AllOf(testing::Gt(0.5), testing::Lt(1)));
    clock.settle();

    PelkoEnvironment::set(&stage, [](PelkoEnvironment& environment) { environment.reduceMotion = true; });
    reveal->setKey(3);
    // With reduced motion the line is whole at once, though some animation still asks for frames.
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(clock.isTicking());
}

} // namespace
