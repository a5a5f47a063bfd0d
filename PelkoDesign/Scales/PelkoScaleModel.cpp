/*
 * Places the ticks of a scale and turns drags and steps into values. Tick offsets count from the
 * lower end of the range, and divided by their span they can be compared with the fractions that
 * the measure gives. Dragged and stepped values are held within the limits, or else the range, as
 * the last step.
 */
#include "PelkoDesign/Scales/PelkoScaleModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using Tick = PelkoScaleModel::Tick;

namespace {

// Bounds the number of ticks. On a span of 1000 a step of 5 is accepted, while 4 would need 250
// and is refused.
constexpr int mostSteps = 200;
constexpr int majorIntervals = 10;
constexpr int minorIntervals = 50;
constexpr int minorsPerMajor = minorIntervals / majorIntervals;
/// Places closer than this share of the track are one place.
constexpr double tolerance = 1e-9;

std::optional<double> validStep(std::optional<double> step, double span)
{
    // A NaN step fails the comparisons, and an empty or reversed span admits no step at all.
    const bool isValid = step && std::isfinite(span) && *step > 0 && *step <= span && span / *step <= mostSteps;
    return isValid ? step : std::nullopt;
}

std::vector<Tick> fallbackTicks()
{
    std::vector<Tick> ticks;
    // Gives 51 ticks, every fifth of them major. Their span is 50 instead of the range's, so their
    // fractions are sound even when the range is empty or infinite.
    for (int index = 0; index <= minorIntervals; ++index)
        ticks.push_back({double(index), minorIntervals, index % minorsPerMajor == 0});
    return ticks;
}

/// Those strictly between 0 and `span`.
std::vector<double> multiples(double step, double span)
{
    std::vector<double> offsets;
    // Each offset is multiplied afresh, so rounding errors do not add up. A multiple that all but
    // reaches the end is left out, because the caller adds the end: a step of 25 in 100 gives 25,
    // 50 and 75.
    for (int count = 1; count <= mostSteps && count * step < span - tolerance * span; ++count)
        offsets.push_back(count * step);
    return offsets;
}

// With reversed limits the upper one wins, and a NaN limit is ignored.
double heldWithin(PelkoRange limits, double value)
{
    // Unlike std::clamp, these bear limits that are reversed or NaN.
    return std::fmin(limits.upper, std::fmax(limits.lower, value));
}

} // namespace

std::vector<Tick> PelkoScaleModel::ticks(std::optional<double> majorStep, std::optional<double> minorStep, double lower,
                                         double upper)
{
    const double span = upper - lower;
    const auto major = validStep(majorStep, span);
    auto minor = validStep(minorStep, span);
    if (!minor && !major)
        return fallbackTicks();
    // A major step of 20 on a span of 100 gives minor steps of 4. A major step of 1 would give
    // 0.2, which is too fine, so a fiftieth of the span takes its place below.
    if (!minor)
        minor = validStep(*major / minorsPerMajor, span);

    std::vector<double> majors = multiples(major.value_or(span / majorIntervals), span);
    // Both ends are major ticks, even when the step does not divide the span evenly.
    majors.insert(majors.end(), {0, span});
    std::vector<Tick> ticks;
    ticks.reserve(majors.size());
    for (const double offset : majors)
        ticks.push_back({offset, span, true});
    for (const double offset : multiples(minor.value_or(span / minorIntervals), span)) {
        // A minor tick on the place of a major one is dropped. Rounding can part two offsets that
        // mean the same place, hence the tolerance.
        if (std::ranges::none_of(majors, [&](double other) { return std::abs(other - offset) <= tolerance * span; }))
            ticks.push_back({offset, span, false});
    }
    std::ranges::stable_sort(ticks, {}, &Tick::offset);
    return ticks;
}

std::vector<Tick> PelkoScaleModel::ticks() const
{
    return ticks(majorStep, minorStep, measure.range().lower, measure.range().upper);
}

PelkoRange PelkoScaleModel::bandFractions() const
{
    return band ? PelkoRange{measure.fractionOf(band->lower), measure.fractionOf(band->upper)} : PelkoRange{0, 0};
}

std::optional<double> PelkoScaleModel::overrunFraction() const
{
    // No value ever passes infinity or NaN, whereas every value has passed minus infinity.
    if (!overrunFrom || !(*overrunFrom < std::numeric_limits<double>::infinity()))
        return std::nullopt;
    return measure.fractionOf(*overrunFrom);
}

QString PelkoScaleModel::endText() const
{
    QStringList parts;
    if (measure.isOverrun())
        parts << u"≫"_s;
    if (endLabel)
        parts << *endLabel;
    return parts.join(u' ');
}

double PelkoScaleModel::draggedValue(const PelkoTrackDrag& drag) const
{
    double value = drag.valueOn(measure.range());
    // A grid too fine to be counted leaves the value as it is.
    if (const double grid = pelkoFinite(snap).value_or(0); grid > 0)
        value = pelkoFinite(std::round(value / grid) * grid).value_or(value);
    // Held after snapping, so a limit may lie off the grid. With a grid of 5 a value of 43 becomes
    // 45, and an upper limit of 44 makes it 44.
    return heldWithin(limits.value_or(measure.range()), value);
}

int PelkoScaleModel::majorTicksUpTo(double value) const
{
    // The tolerance counts a tick that the value stands on. With major ticks at every 10 from 0, a
    // value of 30 has reached 4.
    const double reach = measure.fractionOf(value) + tolerance;
    return int(
        std::ranges::count_if(ticks(), [&](const Tick& tick) { return tick.isMajor && tick.fraction() <= reach; }));
}

double PelkoScaleModel::adjustStep() const
{
    const PelkoRange range = measure.range();
    // There are at least two ticks, the first at 0, so the second gives the distance between them.
    // On a range of 200 a second tick at 0.02 makes a step of 4, which a grid of 10 widens to 10.
    const double tickStep = (range.upper - range.lower) * ticks()[1].fraction();
    return std::max(tickStep, pelkoFinite(snap).value_or(0));
}

double PelkoScaleModel::adjustedValue(int steps) const
{
    return heldWithin(limits.value_or(measure.range()), measure.value() + adjustStep() * steps);
}
