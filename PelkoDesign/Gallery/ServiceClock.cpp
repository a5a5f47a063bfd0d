/*
 * Shows the same elapsed days twice, as a segment bar and as a scale, from one shared label and
 * measure. The range is twice the interval, so an overrun has as much room as the interval itself:
 * 45 days lie three quarters of the way along, 15 past the due day.
 */
#include "PelkoDesign/Dials/PelkoSegmentBar.h"
#include "PelkoDesign/Gallery/Pieces.h"
#include "PelkoDesign/Scales/PelkoScale.h"

using namespace Qt::StringLiterals;

namespace PelkoGallery {

ServiceClock::ServiceClock(double elapsed, QWidget* parent)
    : QWidget(parent)
{
    constexpr double interval = 30;

    const QString label = u"Service clock"_s;
    const PelkoMeasure measure(elapsed, {0, 2 * interval}, u"d"_s, 1);
    auto* const bar = new PelkoSegmentBar({.label = label,
                                           .measure = measure,
                                           .hue = serviceHue,
                                           .limit = PelkoTokens::Segments::limit,
                                           .marksNow = true});
    // The bar stops growing at 150, while the scale below has no such limit.
    bar->setMaximumWidth(150);
    // The band's end, the middle label and the start of the overrun all follow the interval. The
    // two label texts do not: 20 Oct plus 30 days is 19 Nov, so a new interval needs new texts.
    auto* const scale = new PelkoScale({.label = label,
                                        .measure = measure,
                                        .band = PelkoRange{0, interval},
                                        .hue = serviceHue,
                                        .showsEnds = false,
                                        .startLabel = u"20 Oct"_s,
                                        .middleLabel = {{interval, u"due 19 Nov"_s}},
                                        .overrunFrom = interval});
    fillScreen(this, 16, {bar, scale});
}

} // namespace PelkoGallery
