/*
 * Draws the scale, the track, the arc up to the value and its marker, then the pace line and the
 * end labels where they are wanted. Setting values settles the pace and hands the new fraction to
 * the motion, which passes a fraction back to the drawing code at each paint. The geometry is
 * derived from the current face every time, so resizing leaves nothing to update.
 */
#include "PelkoDesign/Dials/PelkoDial.h"

#include "PelkoDesign/Drawing/PelkoShapes.h"
#include "PelkoDesign/Locale/PelkoStrings.h"

using namespace PelkoTokens;

namespace {

constexpr int preferredSide = 160;

} // namespace

PelkoDial::PelkoDial(Values values, QWidget* parent)
    : PelkoRoundGauge(preferredSide, parent)
{
    setValues(std::move(values));
}

void PelkoDial::setValues(Values values)
{
    values_ = std::move(values);
    const PelkoMeasure& measure = values_.measure;
    // Speech and painting both read the stored pace, so dropping it here removes it from both.
    // With a range up to 100, a value of 99 keeps its pace and 100 loses it.
    values_.pace = measure.value() < measure.range().upper ? pelkoFinite(values_.pace) : std::nullopt;
    setAccessibleName(values_.label);
    motion_.moveTo(measure.fraction());
    valuesChanged();
}

QString PelkoDial::spokenValue() const
{
    return values_.measure.spokenScale(values_.pace, environment().locale);
}

void PelkoDial::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    const PelkoRing band = ring();
    band.drawTicks(painter, environment);
    band.drawArc(painter, {0, 1}, environment.color(Palette::track));
    // The marker comes after the arc so that it lies on top of the arc's round end.
    motion_.paint(painter, [&](double fraction) {
        band.drawArc(painter, {0, fraction}, environment.color(values_.hue));
        band.drawMarker(painter, fraction, environment);
    });
    if (values_.pace)
        paintPace(painter, environment);
    if (values_.showsEnds)
        paintEnds(painter, environment);
}

QMarginsF PelkoDial::overhang() const
{
    return overhangOfFace(ring().markerReach());
}

void PelkoDial::paintOverhang(QPainter& painter, const PelkoEnvironment& environment)
{
    // The marker alone is repeated here: its round cap reaches past the face, while the track and
    // the arc stay within it.
    motion_.paint(painter, [&](double fraction) { ring().drawMarker(painter, fraction, environment); });
}

void PelkoDial::paintPace(QPainter& painter, const PelkoEnvironment& environment) const
{
    const double line = ring().lineWidth;
    // The line starts at the outer edge and runs half a line width past the inner edge of the
    // band.
    const DialMarker mark{.fraction = values_.measure.fractionOf(*values_.pace), .length = 1.5 * line};
    const QColor color = environment.color(PelkoColors::primary.withOpacity(0.75));
    // The minimums keep the dashes visible on small dials: a line width of 5 would give 0.7, 1.1
    // and 0.8, so 1.2, 2 and 1.5 are used.
    const double width = std::max(1.2, 0.14 * line);
    const double dash = std::max(2.0, 0.22 * line);
    const double gap = std::max(1.5, 0.16 * line);
    painter.strokePath(mark.path(face()), pelkoDashedPen(color, width, dash, gap));
}

void PelkoDial::paintEnds(QPainter& painter, const PelkoEnvironment& environment) const
{
    constexpr double insetOfSide = 0.2;
    constexpr double minimumScale = 0.7;

    const PelkoMeasure& measure = values_.measure;
    const auto label = [&](const QString& text) {
        return PelkoText(text, PelkoFont::of(TextStyle::caption2, environment).withMonospacedDigits(),
                         environment.color(PelkoColors::secondary), Qt::LeftToRight);
    };
    const QString lower = PelkoMeasure::numberText(measure.range().lower, measure.fractionDigits(), environment.locale);
    const QString upper = measure.valueText(measure.range().upper, environment.locale);
    // On a face of 160, the inset keeps 32 free on either side and leaves a row of 96 for both
    // labels.
    drawEnds(painter, label(lower), label(isolatedAsRightToLeft(upper, measure.unit())), insetOfSide, minimumScale);
}
