/*
 * Draws days as arcs along a ring, over ticks and a full track, with a marker at the end of the
 * last one while the goal is open. New values go to the motion, and painting reads the pieces back
 * from there, so the picture may lie between two states; the values themselves supply only the
 * hue.
 */
#include "PelkoDesign/Days/PelkoDayDial.h"

#include <QtMath>

using namespace PelkoTokens;

namespace {

constexpr int preferredSide = 160;
constexpr double gapLength = 2.5;

} // namespace

PelkoDayDial::PelkoDayDial(Values values, QWidget* parent)
    : PelkoRoundGauge(preferredSide, parent)
{
    setValues(std::move(values));
}

void PelkoDayDial::setValues(Values values)
{
    values_ = std::move(values);
    setAccessibleName(values_.label);
    motion_.moveTo(values_.days, values_.goal);
    valuesChanged();
}

QString PelkoDayDial::spokenValue() const
{
    return values_.spokenDays(environment().locale);
}

void PelkoDayDial::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    const PelkoRing ring = PelkoRing::standard(face());
    ring.drawTicks(painter, environment);
    ring.drawArc(painter, {0, 1}, environment.color(Palette::track), Qt::FlatCap);

    // The length of the whole arc, radius times angle, turns the gap into a fraction of the goal:
    // at a length of 250 it is 0.01. The floor of 1 below prevents a division by zero on a tiny
    // face.
    const double ringLength = ring.centerLine().width() / 2 * qDegreesToRadians(Dial::sweep);
    const double gap = gapLength / std::max(1.0, ringLength);
    for (const PelkoDayMotion::Piece& block : motion_.blocks()) {
        // A day from 0.2 to 0.5 then ends at 0.49. One shorter than the gap keeps half a gap's
        // length instead of turning backwards.
        const DayArc arc{block.start, std::max(block.start + gap / 2, block.end - block.gap * gap)};
        painter.setOpacity(block.opacity);
        ring.drawArc(painter, arc, environment.color(values_.hue), Qt::FlatCap);
    }
    paintOverhang(painter, environment);
}

QMarginsF PelkoDayDial::overhang() const
{
    return overhangOfFace(PelkoRing::standard(face()).markerReach());
}

void PelkoDayDial::paintOverhang(QPainter& painter, const PelkoEnvironment& environment)
{
    for (const PelkoDayMotion::Piece& mark : motion_.nowMarks()) {
        painter.setOpacity(mark.opacity);
        PelkoRing::standard(face()).drawMarker(painter, mark.end, environment);
    }
}
