/*
 * Works out once, in the constructor, what a chart shows at any width, and lays it out anew for
 * the width that each call passes. `drawStill` paints the plot with its labels, badges, axis and
 * calm caption; `drawScrub` puts the marker and the readout over it without working out the runs
 * again. The plot starts at height 0, so the readout lies at negative heights, and a caller has to
 * leave the room that the reach methods tell. Measuring and drawing agree only if they get the
 * same width.
 */
#include "PelkoDesign/Charts/PelkoSeriesScene.h"

#include "PelkoDesign/Charts/PelkoChartDrawing.h"
#include "PelkoDesign/Charts/PelkoSeriesPlot.h"
#include "PelkoDesign/Charts/PelkoSeriesReadout.h"
#include "PelkoDesign/Drawing/PelkoShapes.h"
#include "PelkoDesign/Locale/PelkoStrings.h"

#include <QPainter>

using namespace Qt::StringLiterals;
using PelkoTokens::TextStyle;

namespace {

constexpr double baseLabelSize = 11;
constexpr double scaleSpacing = 8;
constexpr double axisSpacing = 2;
constexpr double calmSpacing = 4;
constexpr QSizeF calmGlyph(18, 7);
/// How close the centre of a badge may come to the sides of the plot.
constexpr double badgeInset = 20;

} // namespace

PelkoSeriesScene::PelkoSeriesScene(const PelkoSeriesModel& model, PelkoEnvironment environment)
    : model_(model)
    , environment_(std::move(environment))
    , labelFont_{environment_.scaled(baseLabelSize, TextStyle::caption2)}
{
    // Runs, peaks and the present value all come from these same points, so they cannot contradict
    // each other.
    const PelkoSeries::Points points = PelkoSeries::windowPoints(model.points, model.window(), model.maxGap);
    runs_ = PelkoSeries::runs(points, model.splitDate(), model.maxGap);
    peaks_ = PelkoSeries::peaksAbove(points, model.range.upper);
    nowValue_ = PelkoSeries::valueAt(model.now, points, model.maxGap);
    // Has to come last, because the badges are made from `peaks_` and in its order.
    if (!model.compact)
        addTexts();
}

// With a width of 300 and a wider label of 32, the plot runs from 40 to 300, or from 0 to 260 when
// mirrored. A width too small for the labels gives an empty plot, not a negative one.
QRectF PelkoSeriesScene::plotRect(double width) const
{
    const double start = model_.compact ? 0 : std::max(upperLabel_.width(), lowerLabel_.width()) + scaleSpacing;
    return leading({start, 0, std::max(0.0, width - start), pelkoPlotHeight(model_.height)}, width);
}

// Depends on the width only through the calm caption, which takes more lines in a narrow chart.
double PelkoSeriesScene::heightFor(double width) const
{
    return chartRowHeight() + (calmText_ ? calmSpacing + wrappedCalmText(width).height() : 0);
}

double PelkoSeriesScene::reach() const
{
    // Enough for the now capsule and the scrub marker, when they stand on an edge.
    double reach = 6;
    // Half the text's width is more than a badge needs. With a text of 62 the badge is 68 wide,
    // and its centre stays 20 inside a plot at least 40 wide, so it sticks out by 14 at most,
    // while 31 is reserved.
    for (const PelkoText& badge : badges_)
        reach = std::max(reach, badge.width() / 2);
    return std::ceil(reach);
}

// The painter must be on a transparent picture of its own, as `drawPlot` requires.
void PelkoSeriesScene::drawStill(QPainter& painter, double width) const
{
    const QRectF rect = plotRect(width);
    const PelkoSeriesPlot plot(model_, environment_, rect);
    plot.drawPlot(painter, runs_, peaks_, nowValue_);
    // This also guards the use of `axis_` below, which is set only when the chart is not compact.
    if (model_.compact)
        return;

    scaleLabels(painter, width);
    // Badges come after the curve, so that their filled ground covers the line behind the text.
    for (size_t index = 0; index < peaks_.size(); ++index)
        peakBadge(painter, badges_[index], plot.plotX(peaks_[index].date), rect);
    if (runs_.empty()) {
        const PelkoText unknown(pelkoLocalizedString(u"not known"_s, environment_.locale),
                                PelkoFont::of(TextStyle::footnote, environment_),
                                environment_.color(PelkoColors::secondary));
        unknown.fitted(rect.width()).draw(painter, rect, Qt::AlignCenter);
    }
    // The row takes the plot's left edge and width, so a tick's label stands under its place on
    // the curve.
    axis_->draw(painter, {rect.left(), rect.bottom() + axisSpacing, rect.width(), axis_->height()}, environment_);
    if (calmText_)
        calmRow(painter, width);
}

void PelkoSeriesScene::drawScrub(QPainter& painter, double width, const PelkoSeries::Point& point) const
{
    const QRectF rect = plotRect(width);
    const PelkoSeriesPlot plot(model_, environment_, rect);
    plot.drawScrubMarker(painter, point);

    const PelkoSeriesReadout readout(model_.readoutTexts(point, environment_.locale, environment_.calendar),
                                     model_.unit, labelFont_.size, environment_);
    // The default gap used here is the one that `readoutReach_` is reckoned with. A different gap
    // would have to change in both places.
    readout.draw(painter, ReadoutPlace{plot.plotX(point.date)}.placed(readout.idealSize(), rect), environment_);
}

void PelkoSeriesScene::addTexts()
{
    const PelkoLocale& locale = environment_.locale;
    const PelkoFont digits = labelFont_.withMonospacedDigits();
    const QColor secondary = environment_.color(PelkoColors::secondary);
    const auto valueText = [&, scale = model_.scale()](double value) {
        return isolatedAsRightToLeft(scale.valueText(value, locale), scale.unit());
    };

    // The unit stands at the upper bound only; the lower label is the bare number.
    upperLabel_ = PelkoText(valueText(model_.range.upper), digits, secondary, Qt::LeftToRight);
    lowerLabel_ = PelkoText(PelkoMeasure::numberText(model_.range.lower, model_.fractionDigits, locale), digits,
                            secondary, Qt::LeftToRight);
    for (const PelkoSeries::Point& peak : peaks_) {
        badges_.emplace_back(valueText(*peak.value), digits.withWeight(QFont::DemiBold),
                             environment_.color(environment_.foreground), Qt::LeftToRight);
    }
    axis_.emplace(model_, environment_, labelFont_);
    // The same test of freshness as for the calm stretch in the plot, so that no caption outlives
    // its bracket when the data go stale.
    if (model_.calmText && model_.isFresh())
        calmText_.emplace(*model_.calmText, PelkoFont::of(TextStyle::caption, environment_), secondary);
    // Only the height is read, so the reach is settled before any point is scrubbed.
    if (model_.scrubs())
        readoutReach_ =
            ReadoutPlace().gap + PelkoSeriesReadout({}, {}, labelFont_.size, environment_).idealSize().height();
}

double PelkoSeriesScene::chartRowHeight() const
{
    return pelkoPlotHeight(model_.height) + (axis_ ? axisSpacing + axis_->height() : 0);
}

// Expects `calmText_` to be set, which both callers check first. The height is measured and the
// text drawn from this one wrapping, so the caption fits the room that `heightFor` promised.
PelkoText PelkoSeriesScene::wrappedCalmText(double width) const
{
    return calmText_->wrapped(width - calmGlyph.width() - calmSpacing);
}

// In a width of 300, a rectangle from 0 to 32 moves to 268 to 300. Layout is thus written from
// left to right and mirrored only here.
QRectF PelkoSeriesScene::leading(QRectF rect, double width) const
{
    if (environment_.isRightToLeft())
        rect.moveLeft(width - rect.right());
    return rect;
}

void PelkoSeriesScene::scaleLabels(QPainter& painter, double width) const
{
    // The column is as wide as the wider label, and both are aligned to its right, in a mirrored
    // chart too.
    const QRectF column =
        leading({0, 0, std::max(upperLabel_.width(), lowerLabel_.width()), pelkoPlotHeight(model_.height)}, width);
    upperLabel_.draw(painter, column, Qt::AlignRight | Qt::AlignTop);
    lowerLabel_.draw(painter, column, Qt::AlignRight | Qt::AlignBottom);
}

void PelkoSeriesScene::peakBadge(QPainter& painter, const PelkoText& text, double x, const QRectF& plot) const
{
    constexpr double padding = 3;
    constexpr double radius = 3;
    constexpr double belowChevron = 8;

    QRectF badge(0, 0, text.width() + 2 * padding, text.height());
    // The badge follows its peak but stops 20 short of the plot's sides. In a plot narrower than
    // 40 both limits cannot hold, and the one on the right wins. With a font of 11 its centre lies
    // at 15.7, below the chevron's tip.
    badge.moveCenter({std::min(plot.right() - badgeInset, std::max(plot.left() + badgeInset, x)),
                      0.7 * labelFont_.size + belowChevron});
    painter.fillPath(pelkoRoundedPath(badge, radius), environment_.color(PelkoTokens::Palette::surface));
    text.draw(painter, badge, Qt::AlignCenter);
}

void PelkoSeriesScene::calmRow(QPainter& painter, double width) const
{
    const PelkoText text = wrappedCalmText(width);
    const double top = chartRowHeight() + calmSpacing;
    // Centred on the whole block of text, however many lines it has.
    const QRectF glyph({0, top + (text.height() - calmGlyph.height()) / 2}, calmGlyph);
    pelkoDrawCalmBracket(painter, leading(glyph, width), model_.hue, environment_);
    // The rectangle has the text's own size because mirroring needs its right edge; only the
    // corner is then used.
    text.draw(painter, leading({{glyph.right() + calmSpacing, top}, text.size()}, width).topLeft());
}
