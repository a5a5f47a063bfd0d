/*
 * Paints a thin track with ticks, a fill, a pointer beneath it and an optional dashed pace line.
 * Values enter through setValues, which keeps them and passes the amount left to the base class as
 * a fraction. The base calls draw with a fraction, and draw takes the rest from values_. Painting
 * and overhang both start from the rectangle of trackIn, so they agree on where the track lies.
 */
#include "PelkoDesign/Dials/PelkoRunway.h"

#include "PelkoDesign/Drawing/PelkoShapes.h"
#include "PelkoDesign/Locale/PelkoStrings.h"

#include <QPainter>
#include <QtMath>

using namespace Qt::StringLiterals;
using namespace PelkoTokens;

namespace {

constexpr PelkoRange percent{0, 100};
constexpr double trackHeight = 4;
constexpr double pointerWidth = 8;
constexpr double longTick = 4;
constexpr double shortTick = 2;
constexpr double tickWidth = 0.8;
constexpr double paceWidth = 1.2;
constexpr double paceBelowTrack = 1;

// At a height of 20 the track runs from y 10 to 14, which leaves 6 below it for the pointer. It is
// never narrower than the pointer, or the clamp in pointerUnder would get its bounds in the wrong
// order.
QRectF trackIn(QSizeF size)
{
    constexpr double middleOfHeight = 0.6;
    return {0, middleOfHeight * size.height() - trackHeight / 2, std::max(pointerWidth, size.width()), trackHeight};
}

QPainterPath ticksOn(const QRectF& track)
{
    constexpr int intervals = 10;
    constexpr int longEvery = 5;

    QPainterPath ticks;
    for (int index = 0; index <= intervals; ++index) {
        const double x = index * track.width() / intervals;
        ticks.moveTo(x, track.top() - (index % longEvery == 0 ? longTick : shortTick));
        ticks.lineTo(x, track.top());
    }
    return ticks;
}

QPainterPath pointerUnder(const QRectF& track, double fraction, double bottom)
{
    constexpr double half = pointerWidth / 2;
    // The tip keeps half a pointer's width from both ends, so that the base stays under the track:
    // 160 wide, a fraction of 0 puts it at 4.
    const double x = std::clamp(fraction * track.width(), half, track.width() - half);
    return pelkoPolygonPath({{x, track.bottom()}, {x - half, bottom}, {x + half, bottom}});
}

} // namespace

PelkoRunway::PelkoRunway(Values values, QWidget* parent)
    : PelkoAnimatedCanvas(
          0, [this](QPainter& painter, QSizeF size, double fraction) { draw(painter, size, fraction); }, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setValues(std::move(values));
}

void PelkoRunway::setValues(Values values)
{
    values_ = std::move(values);
    values_.pace = pelkoFinite(values_.pace);
    setAccessibleName(values_.label);
    // draw reads values_ along with the fraction, so the new values are stored first. Without an
    // amount, draw leaves out fill and pointer, and the 0 does not show.
    setFraction(values_.left ? values_.left->fraction() : 0);
    valuesChanged();
}

std::optional<double> PelkoRunway::timePercent(PelkoDate start, PelkoDate end, PelkoDate date)
{
    const double total = (end - start).count();
    // An empty or reversed span ends here, before the division. From day 0 to day 10, day 4 gives
    // 6 * 100 / 10 = 60.
    if (!(total > 0) || date < start || date > end)
        return std::nullopt;
    return pelkoFinite((end - date).count() * percent.upper / total);
}

QSize PelkoRunway::sizeHint() const
{
    constexpr int preferredWidth = 160;
    constexpr double tallest = 4096;
    // Bounded before it is rounded up, because a double beyond the range of int has no valid
    // conversion.
    return {preferredWidth, qCeil(std::clamp(pelkoFinite(values_.height).value_or(0), 0.0, tallest))};
}

QString PelkoRunway::spokenValue() const
{
    const PelkoLocale locale = environment().locale;
    return values_.left ? values_.left->spokenScale(values_.pace, locale)
                        : pelkoLocalizedString(u"not known"_s, locale);
}

QMarginsF PelkoRunway::overhang() const
{
    const QRectF track = trackIn(size());
    // Usually just half the pace line, which sticks out when it stands at either end; more once
    // the widget is narrower than the pointer.
    const double sideways = track.width() - width() + paceWidth / 2;
    return {sideways, longTick - track.top(), sideways, track.bottom() + paceBelowTrack - height()};
}

// Call it only with a pace set, as draw does.
double PelkoRunway::paceFraction() const
{
    return (values_.left ? values_.left->range() : percent).fractionOf(*values_.pace);
}

void PelkoRunway::draw(QPainter& painter, QSizeF size, double fraction) const
{
    constexpr double dash = 2;
    constexpr double gap = 1.5;

    const PelkoEnvironment around = environment();
    const QRectF track = trackIn(size);
    mirrorIfRightToLeft(painter);

    painter.fillPath(pelkoRoundedPath(track, trackHeight / 2), around.color(Palette::track));
    if (values_.left) {
        const QRectF filled(track.topLeft(), QSizeF(fraction * track.width(), trackHeight));
        painter.fillPath(pelkoRoundedPath(filled, trackHeight / 2), around.color(values_.hue));
    }
    painter.strokePath(ticksOn(track), pelkoPen(around.color(Palette::tick), tickWidth));
    if (values_.pace) {
        const double x = paceFraction() * track.width();
        painter.strokePath(pelkoLinePath({x, 0}, {x, track.bottom() + paceBelowTrack}),
                           pelkoDashedPen(around.color(PelkoColors::primary.withOpacity(0.75)), paceWidth, dash, gap));
    }
    if (values_.left)
        painter.fillPath(pointerUnder(track, fraction, size.height()), around.color(Palette::highlight));
}
