/*
 * Shows a value as a bar on a horizontal track and turns drags along it into values for the owner.
 * setValues() stores the input and decides whether the bar glides or jumps, and drawTape() then
 * takes the bar's length from motion_, not from the measure. A drag arrives from drag_ in
 * applyDrag(), which reports a value to onDrag but leaves the measure alone, so the bar moves only
 * when the owner calls setValues() again. dragStart_ is set while a drag runs, and keeps
 * setValues() from gliding to a new step meanwhile.
 */
#include "PelkoDesign/Scales/PelkoTape.h"

#include "PelkoDesign/Drawing/PelkoShapes.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double shortestDrag = 6;

// The height of what is drawn, which can be less than the widget's own: paint() centres it.
int canvasHeight(PelkoTape::Style style)
{
    switch (style) {
    case PelkoTape::Style::full:
        return 22;
    case PelkoTape::Style::compact:
        return 4;
    case PelkoTape::Style::hairline:
        break;
    }
    return 2;
}

void drawMarks(QPainter& painter, const PelkoTape::Values& values, QSizeF size, const QColor& color)
{
    constexpr int longEvery = 5;
    constexpr double longLength = 12;
    constexpr double shortLength = 8;

    // Counts the marks that are left after thinning, not the original ones. Of 100 marks every
    // third is drawn, so the first long line stands for the 15th.
    for (int count = 0; const double mark : PelkoTape::visibleMarks(values.marks, values.measure.range())) {
        const double length = ++count % longEvery == 0 ? longLength : shortLength;
        const double x = values.measure.fractionOf(mark) * size.width();
        painter.fillRect(QRectF(x - 0.5, (size.height() - length) / 2, 1, length), color);
    }
}

/// The upright shape of the ghost and the ribbon.
QPainterPath pillPath(double fraction, QSizeF size)
{
    constexpr double halfWidth = 2;
    constexpr double radius = 1.5;

    // The pill stays whole at both ends: at fraction 0 on a width of 100 its centre is at 2 and it
    // covers 0 to 4. On a track narrower than the pill the two limits cross, which std::clamp does
    // not allow; here the right one wins.
    const double x = std::min(size.width() - halfWidth, std::max(halfWidth, fraction * size.width()));
    return pelkoRoundedPath({x - halfWidth, 1, 2 * halfWidth, size.height() - 2}, radius);
}

} // namespace

PelkoTape::PelkoTape(Values values, QWidget* parent)
    : PelkoComponent(parent)
    , drag_(this, shortestDrag)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&drag_, &HeldDrag::changed, this, [this](double translation) { applyDrag(translation, false); });
    connect(&drag_, &HeldDrag::ended, this, [this](double translation) { applyDrag(translation, true); });
    crossed_.trigger(0);
    setValues(std::move(values));
}

// All comparisons need the old values_, so it is replaced only after them. A drag that has to end
// does so first, because applyDrag() takes the handler from values_.
void PelkoTape::setValues(Values values)
{
    // The handler that saw a drag begin is owed its end.
    if (!values.onDrag)
        drag_.endIfCancelled();

    // With an unchanged step, a fraction that goes from 0.30 to 0.31 jumps; with a new step it
    // glides. When neither changes, motion_ is left alone, so a glide under way can finish.
    const double fraction = values.measure.fraction();
    // A step that appears is a change of step too. During a drag the bar has none, and follows the finger.
    if (!dragStart_ && values.step && values.step != values_.step)
        motion_.moveTo(fraction);
    else if (fraction != values_.measure.fraction())
        motion_.jumpTo(fraction);

    values_ = std::move(values);
    setAccessibleName(values_.label);
    valuesChanged();
}

std::vector<double> PelkoTape::visibleMarks(std::vector<double> marks, PelkoRange range)
{
    constexpr size_t mostMarks = 40;

    // Written as a negation so that a mark that is not a number is erased too, since it fails both
    // comparisons.
    std::erase_if(marks, [range](double mark) { return !(range.lower < mark && mark < range.upper); });
    // Rounded up, so that 40 marks give a stride of 1 and 41 give 2, which shows 20. The minimum
    // of 1 is for an empty list: a stride of 0 would make the loop below read before the first
    // mark and never end.
    const size_t stride = std::max<size_t>(1, (marks.size() + mostMarks - 1) / mostMarks);
    std::vector<double> visible;
    for (size_t position = stride; position <= marks.size(); position += stride)
        visible.push_back(marks[position - 1]);
    return visible;
}

// The marks need no order. With marks at 10, 20 and 30 the count is 2 at 20 and 1 at 19, so it
// changes when a drag passes a mark in either direction.
int PelkoTape::crossedMarks(const std::vector<double>& marks, double value)
{
    return int(std::ranges::count_if(marks, [value](double mark) { return std::isfinite(mark) && mark <= value; }));
}

QSize PelkoTape::sizeHint() const
{
    constexpr int idealWidth = 100;
    constexpr int controlHeight = 44;
    return {idealWidth, values_.onDrag ? controlHeight : canvasHeight(values_.style)};
}

QSize PelkoTape::minimumSizeHint() const
{
    // Lets a layout squeeze the width to nothing, but not the height.
    return {0, sizeHint().height()};
}

QString PelkoTape::spokenValue() const
{
    return values_.spoken ? *values_.spoken : values_.measure.spokenScale(std::nullopt, environment().locale);
}

// Follows onStep, not onDrag: a tape that can only be dragged is still announced as an indicator.
QAccessible::Role PelkoTape::accessibleRole() const
{
    return isAdjustable() ? QAccessible::Slider : QAccessible::Indicator;
}

void PelkoTape::adjust(int steps)
{
    // A copy, because the handler answers by replacing the values that hold it.
    if (const auto onStep = values_.onStep)
        onStep(steps);
}

void PelkoTape::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    const QSizeF size(width(), canvasHeight(values_.style));
    // Comes before all drawing, so that the rest can treat the left edge as the start of the track
    // in both layout directions.
    mirrorIfRightToLeft(painter);
    // A full tape that can be dragged is 44 high by its hint and draws 22, so it starts 11 down.
    painter.translate(0, (height() - size.height()) / 2);
    drawTape(painter, environment, size);
}

QMarginsF PelkoTape::overhang() const
{
    // At either end of the track, half of the ghost's line lies outside.
    return values_.ghost ? QMarginsF(1, 0, 1, 0) : QMarginsF();
}

void PelkoTape::mousePressEvent(QMouseEvent* event)
{
    // A press that is not accepted goes on to the parent widget, so a tape without a handler does
    // not block what it lies on.
    event->setAccepted(values_.onDrag && event->button() == Qt::LeftButton);
}

void PelkoTape::applyDrag(double translation, bool ended)
{
    // A copy, because the handler may call setValues(), which replaces the one in values_.
    const PelkoDragHandler onDrag = values_.onDrag;
    if (!onDrag)
        return;
    // The first change fixes the start, and later ones keep it although the owner has passed new
    // measures in. On a range of 0 to 100 and a width of 200, a drag from 40 gives 55 after 30
    // points and 60 after 40. Counting from the current value would add the same distance again.
    const PelkoTrackDrag drag{dragStart_.value_or(values_.measure.value()), translation, double(width()),
                              isRightToLeft()};
    const double value = drag.valueOn(values_.measure.range());
    // Must be settled before onDrag runs, because setValues() may be called from there and reads
    // it: after the end a new step may glide again.
    dragStart_ = ended ? std::nullopt : std::optional(drag.start);
    if (!ended)
        crossed_.trigger(crossedMarks(values_.marks, value));
    onDrag(value, ended);
}

void PelkoTape::drawTape(QPainter& painter, const PelkoEnvironment& environment, QSizeF size) const
{
    constexpr double fullThickness = 4;

    const bool isFull = values_.style == Style::full;
    const double thickness = isFull ? fullThickness : size.height();
    const auto fillBar = [&](double length, const PelkoColor& color) {
        const QRectF bar(0, (size.height() - thickness) / 2, length, thickness);
        painter.fillPath(pelkoRoundedPath(bar, thickness / 2), environment.color(color));
    };

    if (values_.style != Style::hairline)
        fillBar(size.width(), PelkoTokens::Palette::track);
    // Any value above 0 gets at least a bar as long as it is thick, so that its round ends keep
    // their shape: 1% of a width of 100 is drawn 4 long in the full style. Values beyond the range
    // stop at the full width.
    motion_.paint(painter, [&](double fraction) {
        if (fraction > 0)
            fillBar(std::max(thickness, std::min(fraction, 1.0) * size.width()), values_.hue);
    });
    if (!isFull)
        return;

    // From here on each layer covers the one before: marks, then ghost, then ribbon. The ribbon
    // takes its fraction from motion_ and travels with the bar, while the ghost is placed
    // directly.
    drawMarks(painter, values_, size, environment.color(PelkoTokens::Palette::tick));
    if (values_.ghost) {
        painter.strokePath(pillPath(values_.measure.fractionOf(*values_.ghost), size),
                           pelkoDashedPen(environment.color(PelkoColors::secondary), 1, 2, 2));
    }
    if (values_.ribbon) {
        motion_.paint(painter, [&](double fraction) {
            painter.fillPath(pillPath(fraction, size), environment.color(PelkoTokens::Palette::highlight));
        });
    }
}
