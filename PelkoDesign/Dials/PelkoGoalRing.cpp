/*
 * Shows progress towards a goal as an arc over a track, with a notch at the expected pace and a
 * dot at the tip while the goal is open, and a check mark once it is met. Whether it is met is
 * worked out from the measure at each paint, not stored. The arcs have a method of their own
 * because they are drawn either straight to the widget or into the layer that gets notched.
 */
#include "PelkoDesign/Dials/PelkoGoalRing.h"

#include <cmath>

namespace {

constexpr int preferredSide = 96;
constexpr double checkOfSide = 0.3;
// As a share of a whole turn this is 0.006 * 360 = 2.16 degrees to either side, whatever the
// sweep.
constexpr double notchBesidePace = 0.006 * PelkoRing::fullTurn;

// In line widths.
constexpr double dotDiameter = 1.35;
constexpr double notchWidth = 1.6;

} // namespace

std::optional<double> PelkoPace::expected(PelkoDate start, PelkoDate end, PelkoDate now, double goal)
{
    const double total = (end - start).count();
    if (!(total > 0 && std::isfinite(goal) && goal > 0))
        return std::nullopt;
    const double share = (now - start).count() / total;
    // For a goal of 50 over 10 days, day 4 gives 20. Before the start the result is 0, and after
    // the end it stays at 50.
    return share > 0 ? goal * std::min(share, 1.0) : 0;
}

PelkoGoalRing::PelkoGoalRing(Values values, QWidget* parent)
    : PelkoRoundGauge(preferredSide, parent)
{
    setValues(std::move(values));
}

void PelkoGoalRing::setValues(Values values)
{
    values_ = std::move(values);
    values_.pace = pelkoFinite(values_.pace);
    setAccessibleName(values_.label);
    motion_.moveTo(values_.measure.fraction());
    valuesChanged();
}

QString PelkoGoalRing::spokenValue() const
{
    return values_.measure.spokenScale(values_.pace, environment().locale);
}

void PelkoGoalRing::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    const PelkoRing ring = ringGeometry();
    const bool isMet = values_.measure.value() >= values_.measure.range().upper;
    if (values_.pace && !isMet)
        ring.drawNotched(painter, paceNotch(), notchWidth, [&](QPainter& layer) { paintArcs(layer, environment); });
    else
        paintArcs(painter, environment);

    // Drawn after the notched layer, so the notch can't cut into the dot.
    if (values_.isNow && !isMet)
        motion_.paint(painter, [&](double fraction) { ring.drawDot(painter, fraction, dotDiameter, environment); });
    if (values_.showsCheck && isMet) {
        pelkoDrawSymbol(painter, PelkoSymbol::checkmark, ring.square.center(), checkOfSide * ring.side(),
                        environment.color(values_.hue));
    }
}

QMarginsF PelkoGoalRing::overhang() const
{
    // This follows isNow alone, so the margins stay the same when the goal is met and the dot
    // goes.
    return values_.isNow ? overhangOfFace(ringGeometry().dotReach(dotDiameter)) : QMarginsF();
}

PelkoRing PelkoGoalRing::ringGeometry() const
{
    return {face(), pelkoClampedFraction(values_.lineRatio) * face().width()};
}

DayArc PelkoGoalRing::paceNotch() const
{
    // The pace must be set: paint() checks it before asking for the notch. Near an end of the
    // scale the notch gets shorter, as the arc clamps both fractions.
    const double pace = values_.measure.fractionOf(*values_.pace);
    return {pace - notchBesidePace, pace + notchBesidePace};
}

void PelkoGoalRing::paintArcs(QPainter& painter, const PelkoEnvironment& environment) const
{
    const PelkoRing ring = ringGeometry();
    ring.drawArc(painter, {0, 1}, environment.color(values_.track.value_or(PelkoTokens::Palette::track)));
    // At fraction 0 the arc's path is empty, so not even a round cap shows on the track.
    motion_.paint(painter,
                  [&](double fraction) { ring.drawArc(painter, {0, fraction}, environment.color(values_.hue)); });
}
