/*
 * Connects the values of a scale with its motion, its drag and assistive technologies. A drag or a
 * step only computes a value and reports it to the handler; the marker follows when setValues
 * brings the new values. There moveTo has to run before the values are replaced, because it
 * compares the old ones with the new.
 */
#include "PelkoDesign/Scales/PelkoScale.h"

#include <QMouseEvent>

namespace {

constexpr double shortestDrag = 2;

} // namespace

PelkoScale::PelkoScale(Values values, QWidget* parent)
    : PelkoComponent(parent)
    , drag_(this, shortestDrag)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&drag_, &HeldDrag::changed, this, [this](double translation) { applyDrag(translation, false); });
    connect(&drag_, &HeldDrag::ended, this, [this](double translation) { applyDrag(translation, true); });
    crossed_.trigger(0);
    setValues(std::move(values));
}

void PelkoScale::setValues(Values values)
{
    // The handler that saw a drag begin is owed its end.
    if (!values.onDrag)
        drag_.endIfCancelled();
    // A pace that is not finite becomes none, so the drawing needs only to ask whether there is
    // one.
    values.pace = pelkoFinite(values.pace);
    moveTo(values);
    values_ = std::move(values);
    setAccessibleName(values_.label);
    valuesChanged();
}

QString PelkoScale::spokenValue() const
{
    return values_.measure.spokenScale(values_.pace, environment().locale);
}

QAccessible::Role PelkoScale::accessibleRole() const
{
    return isAdjustable() ? QAccessible::Slider : QAccessible::Indicator;
}

void PelkoScale::adjust(int steps)
{
    // A step is complete in itself, so it is reported as ended at once.
    report(values_.adjustedValue(steps), true);
}

void PelkoScale::mousePressEvent(QMouseEvent* event)
{
    // Another button leaves the drag alone. A left press that cannot begin a drag, because there
    // is no handler or it lands on the texts below the canvas, first ends a cancelled one. Ignored
    // presses go on to the parent widget.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
    } else if (!values_.onDrag || !canvas().contains(event->position())) {
        drag_.endIfCancelled();
        event->ignore();
    }
}

void PelkoScale::moveTo(const Values& next)
{
    const double fraction = next.measure.fraction();
    // A band that comes or goes must not sweep in from the start of the track.
    const bool jumps = dragStart_ || next.band.has_value() != values_.band.has_value();
    if (jumps)
        motion_.jumpTo(fraction);
    else
        motion_.moveTo(fraction);

    // Compared as fractions, so a new range can move the band even when its own limits stay the
    // same.
    const PelkoRange band = next.bandFractions();
    if (band == values_.bandFractions())
        return;
    // The band glides only together with the marker. If it changes alone, or under a drag, it gets
    // no animation.
    const bool glides =
        !jumps && fraction != values_.measure.fraction() && pelkoMotionRule(*this) == PelkoMotion::Rule::moving;
    const auto animation = glides ? std::optional(PelkoMotion::standard) : std::nullopt;
    bandStart_.animateTo(band.lower, animation);
    bandEnd_.animateTo(band.upper, animation);
}

void PelkoScale::applyDrag(double translation, bool ended)
{
    // The translation counts from where the drag began, while the handler keeps changing the
    // value. If a drag begins at 40 and has moved by 5, then by 7 in all, it must give 45 and then
    // 47, not 52.
    const double start = dragStart_.value_or(values_.measure.value());
    const double value = values_.draggedValue({start, translation, double(width()), isRightToLeft()});
    crossed_.trigger(values_.majorTicksUpTo(value));
    // Set before the report, because the handler may call setValues, where a running drag makes
    // the marker jump instead of trailing behind on a spring.
    dragStart_ = ended ? std::nullopt : std::optional(start);
    report(value, ended);
}

void PelkoScale::report(double value, bool ended) const
{
    // A copy, because the handler answers by replacing the values that hold it.
    if (const PelkoDragHandler onDrag = values_.onDrag)
        onDrag(value, ended);
}
