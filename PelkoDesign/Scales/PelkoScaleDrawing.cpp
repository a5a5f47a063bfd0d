// How a PelkoScale is laid out and painted.

#include "PelkoDesign/Drawing/PelkoShapes.h"
#include "PelkoDesign/Locale/PelkoStrings.h"
#include "PelkoDesign/Scales/PelkoScale.h"

#include <QPainter>
#include <QtMath>

namespace {

// Counted in both sizeHint and drawTexts, so that the row of texts fits into the height asked for.
constexpr double rowSpacing = 2;

/// The measures that differ between a scale that only shows and one that is a control.
struct Form {
    // The part above the texts, down to the base of the marker.
    double height;
    // Measured from the top. The ticks stand on this line and the marker hangs below it.
    double trackY;
    double markerHalfWidth;
};

Form formOf(const PelkoScale::Values& values)
{
    // The track lies at 15.84 of 22 in a display and at 29 of 44 in a control, which leaves a
    // control more room for a larger marker.
    constexpr Form display{22, 0.72 * 22, 5};
    constexpr Form control{44, 44 - 15, 9};
    return values.onDrag ? control : display;
}

PelkoFont rowFont(const PelkoEnvironment& environment)
{
    return PelkoFont::of(PelkoTokens::TextStyle::caption2, environment).withMonospacedDigits();
}

/// The texts under the two ends of the track.
struct Ends {
    PelkoText start;
    PelkoText end;
    // The limit handed to the fitting of the texts: 1 for given labels, 0.7 for the numbers of the
    // range.
    double minimumScale = 1;

    double idealWidth() const { return start.width() + PelkoTokens::Space::xs + end.width(); }
};

Ends endsOf(const PelkoScale::Values& values, const PelkoEnvironment& environment)
{
    constexpr double numbersMinimumScale = 0.7;

    const auto quiet = [&](const QString& text, Qt::LayoutDirection direction) {
        return PelkoText(text, rowFont(environment), environment.quietText(), direction);
    };
    // One label of the three is enough to replace both numbers. With only a middle label the start
    // is empty, and the end shows at most the overrun mark.
    if (values.hasLabels()) {
        // The overrun mark has no direction of its own, and must point past the end of the track.
        const auto endDirection = values.measure.isOverrun() ? environment.direction : Qt::LayoutDirectionAuto;
        return {quiet(values.startLabel.value_or(QString()), Qt::LayoutDirectionAuto),
                quiet(values.endText(), endDirection)};
    }
    const PelkoMeasure& measure = values.measure;
    const QString lower = PelkoMeasure::numberText(measure.range().lower, measure.fractionDigits(), environment.locale);
    const QString upper = measure.valueText(measure.range().upper, environment.locale);
    return {quiet(lower, Qt::LeftToRight), quiet(isolatedAsRightToLeft(upper, measure.unit()), Qt::LeftToRight),
            numbersMinimumScale};
}

bool hasRow(const PelkoScale::Values& values)
{
    // Asked by sizeHint and paint alike, so that height is reserved exactly when texts are drawn.
    return values.hasLabels() || values.showsEnds;
}

QPainterPath ticksPath(const std::vector<PelkoScale::Tick>& ticks, double width, double trackY)
{
    constexpr double majorLength = 9.24;
    constexpr double minorLength = 4.4;

    // The track and its ticks form one path, so a single stroke paints them. A tick at 25 of a
    // span of 100 stands at 75 on a track 300 wide.
    QPainterPath path = pelkoLinePath({0, trackY}, {width, trackY});
    for (const PelkoScale::Tick& tick : ticks) {
        const double x = tick.fraction() * width;
        path.moveTo(x, trackY - (tick.isMajor ? majorLength : minorLength));
        path.lineTo(x, trackY);
    }
    return path;
}

QPainterPath markerPath(double fraction, double width, const Form& form)
{
    const double half = form.markerHalfWidth;
    // The tip stays half a marker away from both edges, so that the base is not cut off: with a
    // half of 9 on a width of 200 it moves between 9 and 191. Unlike std::clamp, the nested calls
    // also bear a width too small for the marker; a width of 10 gives 1.
    const double x = std::min(width - half, std::max(half, fraction * width));
    return pelkoPolygonPath({{x, form.trackY + 1}, {x - half, form.height}, {x + half, form.height}});
}

} // namespace

QSize PelkoScale::sizeHint() const
{
    constexpr double shortestTrack = 100;

    const double height = formOf(values_).height;
    if (!hasRow(values_))
        return {qCeil(shortestTrack), qCeil(height)};
    // The texts have fractional sizes, so the hint is rounded up rather than cutting into them.
    const Ends ends = endsOf(values_, environment());
    return {qCeil(std::max(shortestTrack, ends.idealWidth())), qCeil(height + rowSpacing + ends.start.height())};
}

QSize PelkoScale::minimumSizeHint() const
{
    // The width may shrink to nothing, but the height may not, since the track and the texts have
    // fixed places in it.
    return {0, sizeHint().height()};
}

void PelkoScale::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    // The texts come before the mirroring, which would turn their glyphs around, and so find their
    // sides themselves. Everything drawn afterwards can reckon from left to right.
    if (hasRow(values_))
        drawTexts(painter, environment);
    mirrorIfRightToLeft(painter);
    drawBand(painter, environment);
}

QMarginsF PelkoScale::overhang() const
{
    // The outermost ticks stand on the edges, and so may the centre of the middle label.
    const double reach = std::max(1.0, values_.middleLabel ? middleText(environment()).width() / 2 : 0);
    // A middle label is centred on its value, so at either end of the track half of it sticks out:
    // 20 for a label 40 wide.
    return {reach, 0, reach, 0};
}

QRectF PelkoScale::canvas() const
{
    // The row of texts is left out. It hangs from the bottom of this rectangle, and a press on it
    // begins no drag.
    return {0, 0, double(width()), formOf(values_).height};
}

void PelkoScale::drawBand(QPainter& painter, const PelkoEnvironment& environment) const
{
    constexpr double stripRadius = 3;
    constexpr double overrunOpacity = 0.15;
    constexpr double paceOpacity = 0.75;

    const Form form = formOf(values_);
    // Fractions beyond the track are held at its ends, so a strip from 0.8 to 1.3 fills only the
    // last fifth.
    const auto fillStrip = [&](double from, double to, const PelkoColor& color) {
        const QRectF strip(QPointF(pelkoClampedFraction(from) * width(), form.trackY - stripRadius),
                           QPointF(pelkoClampedFraction(to) * width(), form.trackY + stripRadius));
        painter.fillPath(pelkoRoundedPath(strip, stripRadius), environment.color(color));
    };

    fillStrip(bandStart_.value(), bandEnd_.value(), values_.hue.withOpacity(environment.isDark ? 0.5 : 0.25));
    if (const auto overrun = values_.overrunFraction()) {
        // Painted through the same motion as the marker, so that the edge of the shading travels
        // and cross-fades with it.
        motion_.paint(painter, [&](double fraction) {
            fillStrip(*overrun, fraction, PelkoColors::primary.withOpacity(overrunOpacity));
        });
    }
    painter.strokePath(ticksPath(values_.ticks(), width(), form.trackY),
                       pelkoPen(environment.color(PelkoTokens::Palette::tick), 1));
    if (values_.pace) {
        const double x = values_.measure.fractionOf(*values_.pace) * width();
        const QColor color = environment.color(PelkoColors::primary.withOpacity(paceOpacity));
        painter.strokePath(pelkoLinePath({x, 0}, {x, form.trackY}), pelkoDashedPen(color, 1.4, 2.5, 2));
    }
    // The marker comes last, so that no strip, tick or pace line covers it.
    motion_.paint(painter, [&](double fraction) {
        painter.fillPath(markerPath(fraction, width(), form), environment.color(PelkoTokens::Palette::highlight));
    });
}

void PelkoScale::drawTexts(QPainter& painter, const PelkoEnvironment& environment) const
{
    const Ends ends = endsOf(values_, environment);
    const QRectF row(0, canvas().bottom() + rowSpacing, width(), ends.start.height());

    // Each text is fitted with regard to the other, in the width that remains after the gap, so
    // the two calls below pass the same pair in turn.
    const auto draw = [&](const PelkoText& text, const PelkoText& other, bool isLeft) {
        text.fittedBeside(other, row.width() - PelkoTokens::Space::xs, ends.minimumScale)
            .draw(painter, row, Qt::AlignVCenter | (isLeft ? Qt::AlignLeft : Qt::AlignRight));
    };
    draw(ends.start, ends.end, !environment.isRightToLeft());
    draw(ends.end, ends.start, environment.isRightToLeft());

    if (values_.middleLabel) {
        const double fraction = values_.measure.fractionOf(values_.middleLabel->value);
        // The painter is not mirrored here, so the place is turned around by hand: 0.25 of a row
        // 200 wide is at 50, or at 150 from right to left.
        const double x = (environment.isRightToLeft() ? 1 - fraction : fraction) * row.width();
        // A rectangle without width centres the text on its place.
        middleText(environment).draw(painter, {x, row.top(), 0, row.height()}, Qt::AlignCenter);
    }
}

PelkoText PelkoScale::middleText(const PelkoEnvironment& environment) const
{
    // The label is read without a check, so callers have to make sure that there is one, as
    // overhang and drawTexts do.
    return {values_.middleLabel->text, rowFont(environment).withWeight(QFont::DemiBold),
            environment.color(PelkoColors::primary)};
}
