/*
 * Draws a track and an arc for a value that may be absent. A plain environment gets a dot at the
 * value; a tinted one gets a gap cut through the arcs instead. Values are cleaned once, when they
 * are set, and both the spoken text and the painting build their measure from the stored result.
 * Without a value there is no measure, so each use of it comes after a check.
 */
#include "PelkoDesign/Dials/PelkoMiniDial.h"

#include "PelkoDesign/Locale/PelkoStrings.h"

using namespace Qt::StringLiterals;
using namespace PelkoTokens;

namespace {

constexpr int preferredSide = 56;
constexpr double thinnestLine = 2;
constexpr double tintedTrackOpacity = 0.3;

// In line widths.
constexpr double dotDiameter = 1.5;
constexpr double notchWidth = 1.8;

// In degrees of the whole circle the notch begins 0.004 * 360 = 1.44 before the value and ends
// 0.02 * 360 = 7.2 after it, so most of it falls on the track.
constexpr double notchBeforeValue = 0.004 * PelkoRing::fullTurn;
constexpr double notchAfterValue = 0.02 * PelkoRing::fullTurn;

} // namespace

PelkoMiniDial::PelkoMiniDial(Values values, QWidget* parent)
    : PelkoRoundGauge(preferredSide, parent)
{
    setValues(std::move(values));
}

void PelkoMiniDial::setValues(Values values)
{
    values_ = std::move(values);
    values_.value = pelkoFinite(values_.value);
    // The range has to be repaired before the fraction below is taken from it.
    values_.range = values_.range.repaired();
    setAccessibleName(values_.label);
    // A missing value puts the fraction at 0, where the arc is empty and the bare track remains.
    if (values_.value)
        motion_.moveTo(values_.range.fractionOf(*values_.value));
    else
        motion_.jumpTo(0);
    valuesChanged();
}

std::optional<PelkoMeasure> PelkoMiniDial::measure() const
{
    // Callers in this class test the value first and then dereference the result directly.
    if (!values_.value)
        return std::nullopt;
    return PelkoMeasure(*values_.value, values_.range, values_.unit, values_.fractionDigits);
}

QString PelkoMiniDial::spokenValue() const
{
    const PelkoLocale locale = environment().locale;
    return values_.value ? measure()->spokenScale({}, locale) : pelkoLocalizedString(u"not known"_s, locale);
}

void PelkoMiniDial::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    // Tint must be checked after the value, since the notch needs a fraction to stand at.
    if (!values_.value) {
        paintArcs(painter, environment);
    } else if (environment.tinted()) {
        const double fraction = measure()->fraction();
        ring().drawNotched(painter, {fraction - notchBeforeValue, fraction + notchAfterValue}, notchWidth,
                           [&](QPainter& layer) { paintArcs(layer, environment); });
    } else {
        paintArcs(painter, environment);
        motion_.paint(painter, [&](double fraction) { ring().drawDot(painter, fraction, dotDiameter, environment); });
    }
    if (values_.showsEnds)
        paintEnds(painter, environment);
}

QMarginsF PelkoMiniDial::overhang() const
{
    // Room for the dot is reported even when none is drawn, so the margins don't change with the
    // value or the tint. The dot reaches out a quarter of the line width: 1 for a line of 4.
    return overhangOfFace(ring().dotReach(dotDiameter));
}

PelkoRing PelkoMiniDial::ring() const
{
    // A ratio of 0.02 on a face of 56 would give 1.12, so the line is drawn 2 wide. A ratio of 0
    // also ends up at 2.
    return {face(), std::max(thinnestLine, pelkoClampedFraction(values_.lineRatio) * face().width())};
}

void PelkoMiniDial::paintArcs(QPainter& painter, const PelkoEnvironment& environment) const
{
    // When tinted, the track takes a faint version of the value's own hue rather than the
    // palette's color.
    const PelkoColor track = environment.tinted() ? values_.hue.withOpacity(tintedTrackOpacity) : Palette::track;
    ring().drawArc(painter, {0, 1}, environment.color(track));
    motion_.paint(
        painter, [&](double fraction) { ring().drawArc(painter, {0, fraction}, environment.accentable(values_.hue)); });
}

void PelkoMiniDial::paintEnds(QPainter& painter, const PelkoEnvironment& environment) const
{
    constexpr double insetOfSide = 0.16;
    constexpr int fractionDigits = 1;

    // The size follows the face between two limits: a face of 56 would give 4.48 and gets 7, 100
    // gives 8, and 200 would give 16 and gets 12.
    const PelkoFont font{.size = std::clamp(0.08 * face().width(), 7.0, 12.0), .monospacedDigits = true};
    const auto label = [&](double bound) {
        return PelkoText(PelkoMeasure::numberText(bound, fractionDigits, environment.locale), font,
                         environment.color(PelkoColors::secondary), Qt::LeftToRight);
    };
    // The smallest scale allowed is 1, where PelkoDial lets its labels go down to 0.7.
    drawEnds(painter, label(values_.range.lower), label(values_.range.upper), insetOfSide, 1);
}
