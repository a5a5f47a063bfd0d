/*
 * Builds the beach screen from fixed sample values: a title, a card with the wave dial and its
 * status, a card of scales, and a footer. The helpers return widgets without a parent, and
 * fillScreen() at the end hands the whole tree to the screen. The dial block and the metric rows
 * are adaptive pairs, so each picks its form from its own width. The date passed in reaches the
 * footer and nothing else.
 */
#include "PelkoDesign/Dials/PelkoDial.h"
#include "PelkoDesign/Gallery/AdaptivePair.h"
#include "PelkoDesign/Gallery/Pieces.h"
#include "PelkoDesign/Scales/PelkoScale.h"
#include "PelkoDesign/Text/PelkoReading.h"
#include "PelkoDesign/Text/PelkoStatus.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using PelkoTokens::TextStyle;

namespace PelkoGallery {

namespace {

QWidget* header()
{
    return column(2, {new Label({.text = hostText("Gordon Beach"), .style = TextStyle::largeTitle, .isBold = true}),
                      new Label({hostText("Tel Aviv"), TextStyle::subheadline, PelkoColors::secondary})});
}

QWidget* waveDial()
{
    auto* const caption = new Label({hostText("Waves"), TextStyle::caption, PelkoColors::secondary});
    QWidget* const middle =
        column(0, {new PelkoReading({.value = u"0.9"_s, .unit = u"m"_s, .size = PelkoTokens::Reading::m}), caption});
    // Has to follow column(), because a layout can align only a widget that it already holds.
    middle->layout()->setAlignment(caption, Qt::AlignHCenter);

    auto* const dial =
        new PelkoDial({.label = u"Waves"_s, .measure = {0.9, {0, 3}, u"m"_s, 1}, .hue = beachHue, .showsEnds = true});
    dial->setContent(middle);
    return dial;
}

QWidget* waveBlock()
{
    QWidget* const status = column(8, {new PelkoStatus({u"Official check clear"_s, PelkoStatus::Level::good}),
                                       new Label({hostText("Calm until 18:00, then up to 1.2 m at the shore"),
                                                  TextStyle::subheadline, PelkoColors::secondary})});
    // Stacked, the square may grow to 220, but it shrinks with the room: a block 200 wide gets a
    // dial of 200.
    return AdaptivePair::make(waveDial(), status, {.spacing = 16, .firstSide = 160}, {.spacing = 16, .firstSide = 220});
}

QWidget* metricRow(const QString& label, const PelkoMeasure& measure, std::optional<PelkoRange> band = {})
{
    auto* const scale =
        new PelkoScale({.label = label, .measure = measure, .band = band, .hue = beachHue, .showsEnds = true});
    // The minimum of 100 lines the scales up from row to row: a reading that wants 70 still takes
    // 100, and its scale starts at 116. A wider reading pushes its own scale further in. The
    // stacked form sets no side, so there the reading gets the full width.
    return AdaptivePair::make(smallReading(measure, label), scale, {.spacing = 16, .firstMinimumWidth = 100},
                              {.spacing = 8});
}

QWidget* conditions()
{
    return column(12, {
                          metricRow(u"Wind"_s, {12, {0, 50}, u"km/h"_s, 1}, PelkoRange{0, 20}),
                          divider(),
                          metricRow(u"Water"_s, {23, {10, 35}, u"°C"_s, 1}),
                          divider(),
                          metricRow(u"UV"_s, {6, {0, 11}, std::nullopt, 1}),
                      });
}

} // namespace

MarloBeach::MarloBeach(PelkoDate now, QWidget* parent)
    : QWidget(parent)
{
    // The sample data count as updated at sampleNow, so the default date gives them an age of
    // zero. A later one, such as four hours on, takes them past the 3 h.
    fillScreen(this, 16, {header(), card(waveBlock()), card(conditions()), freshness(u"Copernicus"_s, 3h, now)});
}

} // namespace PelkoGallery
