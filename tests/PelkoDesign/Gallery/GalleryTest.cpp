/*
 * Builds whole gallery screens and checks them through the components they contain: how rows
 * rearrange with the width, what a chart says when its data grows old, and how a long label is
 * shortened. The tests find a component by its type and the start of its spoken label, then
 * compare places in window coordinates, so that widgets with different parents can be measured
 * against each other.
 */
#include "PelkoDesign/Charts/PelkoSeriesChart.h"
#include "PelkoDesign/Dials/PelkoDial.h"
#include "PelkoDesign/Gallery/Label.h"
#include "PelkoDesign/Gallery/PelkoGallery.h"
#include "PelkoDesign/Scales/PelkoScale.h"
#include "PelkoDesign/Text/PelkoFreshness.h"
#include "PelkoDesign/Text/PelkoReading.h"
#include "PelkoDesign/Text/PelkoStatus.h"
#include "tests/PelkoDesign/Support/PelkoTesting.h"

using namespace Testing;
using namespace PelkoGallery;
using namespace std::chrono_literals;

namespace {

/// The first component of a kind whose spoken label starts as given.
template <typename Component>
Component& find(const QWidget& screen, const QString& label = {})
{
    // Every string starts with an empty one, so without a label the first component of the kind is
    // taken.
    for (PelkoComponent* const component : screen.findChildren<PelkoComponent*>()) {
        if (auto* const found = dynamic_cast<Component*>(component); found && found->spokenLabel().startsWith(label))
            return *found;
    }
    // Ends the program, which is why no return follows.
    qFatal("No component is labelled \"%s\"", qPrintable(label));
}

QRect placeOf(const QWidget& widget)
{
    return {widget.mapTo(widget.window(), QPoint()), widget.size()};
}

TEST(Gallery, BeachStepsDownRowByRowAsItNarrows)
{
    // Wide, both rows lie side by side. At 340 the status drops below the dial, which grows to
    // 220, and at 260 the scale drops below its reading too. The offsets are a size plus a gap:
    // 160 + 16 = 176 and 220 + 16 = 236. The references are fetched once, so the screen must move
    // its widgets and not replace them.
    auto* const beach = new MarloBeach;
    Stage stage(beach, {560, 900});
    const auto& dial = find<PelkoDial>(*beach);
    const auto& status = find<PelkoStatus>(*beach);
    const auto& wind = find<PelkoReading>(*beach, u"Wind"_s);
    const auto& scale = find<PelkoScale>(*beach, u"Wind"_s);

    EXPECT_EQ(dial.size(), QSize(160, 160));
    EXPECT_EQ(placeOf(status).left(), placeOf(dial).left() + 176);
    EXPECT_EQ(placeOf(scale).left(), placeOf(wind).left() + 116);

    beach->resize(340, 900);
    EXPECT_EQ(dial.size(), QSize(220, 220));
    EXPECT_EQ(placeOf(status).topLeft(), placeOf(dial).topLeft() + QPoint(0, 236));
    EXPECT_EQ(placeOf(scale).left(), placeOf(wind).left() + 116);

    beach->resize(260, 900);
    EXPECT_EQ(placeOf(scale).topLeft(), placeOf(wind).topLeft() + QPoint(0, wind.height() + 8));

    beach->resize(560, 900);
    beach->setLayoutDirection(Qt::RightToLeft);
    // Polled, because the mirrored layout may arrive only after the call has returned. Mirrored,
    // the same distance is measured between right edges.
    EXPECT_TRUE(eventually([&] { return placeOf(status).right() == placeOf(dial).right() - 176; }));
}

TEST(Gallery, SeaTraceKeepsItsDataWhateverThePresent)
{
    // The default locale belongs to the whole process, so it is set before the screens are built
    // and set again at the end for the tests that follow.
    QLocale::setDefault(QLocale(u"en_GB"_s));
    const SeaTrace fresh(sampleNow);
    // Seven hours later the current value and the calmest time are no longer spoken, but the
    // extremes stay.
    const SeaTrace stale(sampleNow + 7h);
    const QString extremes = u"highest 1.3 m at 05:20; lowest 0.4 m at 17:20"_s;

    EXPECT_EQ(find<PelkoSeriesChart>(fresh, u"Waves"_s).spokenValue(),
              u"0.6 m, scale 0 to 2 m now; "_s + extremes + u"; Calmest 16:20–19:20"_s);
    EXPECT_EQ(find<PelkoSeriesChart>(stale, u"Waves"_s).spokenValue(), u"out of date; "_s + extremes);
    EXPECT_TRUE(find<PelkoFreshness>(stale).spokenLabel().endsWith(u"out of date"_s));
    QLocale::setDefault(QLocale::system());
}

TEST(Gallery, LongLabelGivesWayToItsReading)
{
    auto* const stress = new StressData;
    const Stage stage(stress, {300, 400});
    const auto& label = find<Label>(*stress, u"make"_s);
    const auto& reading = find<PelkoReading>(*stress);

    // The reading keeps its preferred size and the label takes what is left. The label loses its
    // middle, keeping both ends, and may waste less than 15 points, so it is not cut more than
    // needed.
    EXPECT_EQ(reading.size(), reading.sizeHint());
    const PelkoText shown = label.fittedText(label.width(), label.environment());
    EXPECT_THAT(shown.text().toStdString(), testing::MatchesRegex("make.+….+-arm"));
    EXPECT_LE(shown.width(), label.width());
    EXPECT_GT(shown.width(), label.width() - 15);
}

} // namespace
