/*
 * Draws a line that grows from the edge beside the value outwards and gets its end mark, an
 * upright stroke and a slash, when it is almost complete. draw() is static and takes all it needs
 * as arguments, so another component can paint the line into its own area, while paint() applies
 * it to the widget's bounds.
 */
#include "PelkoDesign/Text/PelkoDimensionEnd.h"

#include "PelkoDesign/Drawing/PelkoShapes.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr double lineWidth = 2;
constexpr double outerMargin = 6;
constexpr double endMarkFrom = 0.98;
constexpr QPointF halfSlash(5, -5);

} // namespace

PelkoDimensionEnd::PelkoDimensionEnd(const Values& values, QWidget* parent)
    : PelkoComponent(parent)
    , values_(values)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
}

void PelkoDimensionEnd::setValues(const Values& values)
{
    values_ = values;
    // The size hint does not depend on the values, so painting again is enough.
    redraw();
}

void PelkoDimensionEnd::draw(QPainter& painter, const QRectF& rect, const Values& values,
                             const PelkoEnvironment& environment)
{
    // Values above 1 are capped, so the line never passes its target; 0 and less draw nothing.
    const double fraction = std::isfinite(values.drawn) ? std::min(values.drawn, 1.0) : 1;
    if (fraction <= 0)
        return;
    const bool isLeading = values.side == Side::leading;
    const QPointF start(isLeading ? rect.right() : rect.left(), rect.center().y());
    // Leaves room for the slash, which reaches 5 to either side of the tip, and for half the
    // line's width. A trailing line in an area from 0 to 40 ends at 34, and half drawn at 17.
    const double target = isLeading ? rect.left() + outerMargin : rect.right() - outerMargin;
    const QPointF tip(std::lerp(start.x(), target, fraction), start.y());

    // One path, so that a translucent hue does not darken where the strokes cross.
    QPainterPath path = pelkoLinePath(start, tip);
    if (fraction >= endMarkFrom) {
        path.addPath(pelkoLinePath({tip.x(), rect.top()}, {tip.x(), rect.bottom()}));
        path.addPath(pelkoLinePath(tip - halfSlash, tip + halfSlash));
    }
    painter.strokePath(path, pelkoPen(environment.color(values.hue), lineWidth));
}

void PelkoDimensionEnd::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    draw(painter, bounds(), values_, environment);
}
