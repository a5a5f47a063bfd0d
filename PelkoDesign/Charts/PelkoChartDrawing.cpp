/*
 * Turns a polyline into what a chart paints: the line is thinned to the device's resolution, then
 * wrapped in an open path for its stroke or in a closed one for its fill. The area path is built
 * on the open path, so fill and stroke follow the same points.
 */
#include "PelkoDesign/Charts/PelkoChartDrawing.h"

#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

double pelkoPlotHeight(double height)
{
    constexpr double tallest = 4096;
    return height > 0 ? std::min(height, tallest) : 0;
}

int pelkoCharacterCount(const QString& text)
{
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (letters.toNextBoundary() > 0)
        ++count;
    return count;
}

QPolygonF pelkoThinnedLine(const QPolygonF& points, const QPainter& painter)
{
    const double pixelsPerPoint = std::abs(painter.deviceTransform().m11());
    const auto column = [pixelsPerPoint](QPointF point) { return std::floor(point.x() * pixelsPerPoint); };

    QPolygonF line;
    for (auto first = points.begin(); first != points.end();) {
        const auto end =
            std::find_if(first, points.end(), [&](QPointF point) { return column(point) != column(*first); });
        const auto [top, bottom] = std::ranges::minmax_element(first, end, {}, &QPointF::y);
        auto kept = first;
        line << *kept;
        // The iterators come in the order of the points, and `kept` skips one that repeats its
        // predecessor, so the line never doubles back. Heights 5, 6, 9 in one column leave 5 and
        // 9; heights 5, 9, 2, 4 all stay.
        for (const auto next : {std::min(top, bottom), std::max(top, bottom), std::prev(end)}) {
            if (std::exchange(kept, next) != next)
                line << *next;
        }
        first = end;
    }
    return line;
}

QPainterPath pelkoOpenPath(const QPolygonF& line)
{
    QPainterPath path;
    path.addPolygon(line);
    return path;
}

QPainterPath pelkoAreaPath(const QPolygonF& line, double baseY)
{
    QPainterPath path = pelkoOpenPath(line);
    // `line` must not be empty, since `last` and `first` need a point.
    path.lineTo(line.last().x(), baseY);
    path.lineTo(line.first().x(), baseY);
    path.closeSubpath();
    return path;
}

QPen pelkoRoundJoined(QPen pen)
{
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}
