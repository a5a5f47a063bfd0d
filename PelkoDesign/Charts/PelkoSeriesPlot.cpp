/*
 * Turns the model's dates and values into places inside one rectangle and paints the layers there
 * from back to front: grid, calm stretch, areas, lines, peak marks and the mark of the present.
 * Dates become places only in `plotX` and values only in `plotY`, so mirroring and the free margin
 * above and below are settled there once. In a tinted environment the translucent areas are left
 * out and the hue gives way to the primary colour. The scrub marker is painted by a separate call,
 * so it can follow the pointer without the other layers.
 */
#include "PelkoDesign/Charts/PelkoSeriesPlot.h"

#include "PelkoDesign/Charts/PelkoChartDrawing.h"
#include "PelkoDesign/Drawing/PelkoShapes.h"

#include <QPainter>

#include <numeric>

using Part = PelkoSeries::Part;

namespace {

// The sizes that differ between a full and a compact chart.
struct Form {
    /// Kept free above the upper and below the lower bound.
    double inset;
    double lineWidth;
    QSizeF nowCapsule;
};

Form formOf(const PelkoSeriesModel& model)
{
    constexpr Form full{4, 2.5, {3.5, 18}};
    constexpr Form compact{2, 2, {3, 12}};
    return model.compact ? compact : full;
}

// Under a tint the hue is not used, so past, forecast and present must stay distinguishable by
// dashes and shapes alone.
PelkoColor lineColor(const PelkoColor& hue, const PelkoEnvironment& environment)
{
    return environment.tinted() ? PelkoColors::primary : hue;
}

/// The rasteriser's time grows with the square of a path's edges, so a long line is stroked piece by piece. The round
/// caps where two pieces meet make a round join.
void strokeInPieces(QPainter& painter, const QPolygonF& line, QPen pen)
{
    // A line of 60 points is stroked in three pieces, which start at points 0, 24 and 48 and hold
    // 25, 25 and 12 points.
    constexpr qsizetype segmentsInPiece = 24;

    // The mode set below replaces what lies beneath instead of blending with it, so it must not
    // outlast this function.
    painter.save();
    // Blending would make a translucent line darker at those caps.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Each piece takes one point more than its segments, because it shares its last point with the
    // next piece; otherwise a segment would be missing between them. A line of fewer than two
    // points paints nothing here.
    for (qsizetype start = 0; start + 1 < line.size(); start += segmentsInPiece) {
        const QPainterPath piece = pelkoOpenPath(line.mid(start, segmentsInPiece + 1));
        painter.strokePath(piece, pen);
        // Qt counts dash offsets in pen widths, hence the division: after a piece of length 50, a
        // pen of width 2.5 moves on by 20. Without this the dashes would start afresh at every
        // piece.
        if (pen.style() != Qt::SolidLine)
            pen.setDashOffset(pen.dashOffset() + piece.length() / pen.widthF());
    }
    painter.restore();
}

} // namespace

void pelkoDrawCalmBracket(QPainter& painter, const QRectF& rect, const PelkoColor& hue,
                          const PelkoEnvironment& environment)
{
    painter.strokePath(pelkoOpenPath({rect.topLeft(), rect.bottomLeft(), rect.bottomRight(), rect.topRight()}),
                       pelkoPen(environment.color(lineColor(hue, environment)), 2, Qt::RoundCap));
}

PelkoSeriesPlot::PelkoSeriesPlot(const PelkoSeriesModel& model, const PelkoEnvironment& environment, const QRectF& rect)
    : model_(model)
    , environment_(environment)
    , rect_(rect)
{}

// With a rectangle from 40 to 280, a date a quarter into the window lies at 100, or at 220 from
// right to left.
double PelkoSeriesPlot::plotX(PelkoDate date) const
{
    const double offset = model_.window().fractionOf(date) * rect_.width();
    return environment_.isRightToLeft() ? rect_.right() - offset : rect_.left() + offset;
}

// Painter coordinates grow downwards, so larger values are subtracted from the bottom. In a full
// chart of height 130 the lower bound lies at 126 and the upper at 4, which leaves room for the
// line's thickness at both bounds.
double PelkoSeriesPlot::plotY(double value) const
{
    const double inset = formOf(model_).inset;
    return rect_.bottom() - inset - (rect_.height() - 2 * inset) * model_.range.fractionOf(value);
}

void PelkoSeriesPlot::drawPlot(QPainter& painter, const std::vector<PelkoSeries::Run>& runs,
                               const PelkoSeries::Points& peaks, std::optional<double> nowValue) const
{
    if (!model_.compact)
        drawGrid(painter);
    // `drawCalm` reads `calm` unchecked and relies on this condition. A calm stretch from stale
    // data is not shown.
    if (model_.calm && model_.isFresh())
        drawCalm(painter);
    drawRuns(painter, runs);
    for (const PelkoSeries::Point& peak : peaks)
        peakChevron(painter, peak.date);
    if (model_.showsNow())
        drawNow(painter, nowValue);
}

void PelkoSeriesPlot::drawScrubMarker(QPainter& painter, const PelkoSeries::Point& point) const
{
    constexpr double lineOpacity = 0.7;
    constexpr double diameter = 10;
    constexpr double border = 2;

    drawUpright(painter, plotX(point.date), lineOpacity);
    // A point without a usable value still gets the upright line, but no ring, as there is no
    // height to put it at.
    if (!pelkoFinite(point.value))
        return;
    const QPointF center(plotX(point.date), plotY(*point.value));
    // The pen of width 2 follows a circle of diameter 8, so the ring spans diameters 6 to 10. Its
    // outer edge meets that of the disc, and the disc's middle stays visible.
    painter.fillPath(pelkoCirclePath(center, diameter), environment_.color(PelkoTokens::Palette::surface));
    painter.strokePath(pelkoCirclePath(center, diameter - border), pelkoPen(primary(), border));
}

void PelkoSeriesPlot::drawGrid(QPainter& painter) const
{
    constexpr double lineWidth = 0.5;

    const auto tick = [this](double opacity) {
        return environment_.color(PelkoTokens::Palette::tick.withOpacity(opacity));
    };
    // Levels go through `plotY` too, so they lie where the curve reaches these values and not on
    // the rectangle's edges.
    const auto drawLevel = [&](double value, const QPen& pen) {
        painter.strokePath(pelkoLinePath({rect_.left(), plotY(value)}, {rect_.right(), plotY(value)}), pen);
    };
    drawLevel(model_.range.upper, pelkoPen(tick(0.45), lineWidth));
    drawLevel(model_.range.lower, pelkoPen(tick(0.45), lineWidth));
    drawLevel(std::midpoint(model_.range.lower, model_.range.upper), pelkoDashedPen(tick(0.35), lineWidth, 2, 3));
}

void PelkoSeriesPlot::drawCalm(QPainter& painter) const
{
    constexpr double bandOpacity = 0.08;
    constexpr double bracketHeight = 6;

    const auto [from, to] = *model_.calm;
    // A stretch wholly outside the window has both ends on the same edge, and would otherwise
    // leave a bracket of no width there.
    if (model_.window().fractionOf(to) <= model_.window().fractionOf(from))
        return;
    // From right to left the start lies to the right of the end, which gives a negative width
    // until it is normalized.
    QRectF band = QRectF(QPointF(plotX(from), rect_.top()), QPointF(plotX(to), rect_.bottom())).normalized();
    if (!environment_.tinted())
        painter.fillRect(band, environment_.color(model_.hue.withOpacity(bandOpacity)));
    band.setTop(band.bottom() - bracketHeight);
    pelkoDrawCalmBracket(painter, band, model_.hue, environment_);
}

// Works in two passes, all areas before all lines, so that the area of one run cannot cover the
// line of its neighbour. `lines` keeps the order of `runs`, which lets one index serve both.
void PelkoSeriesPlot::drawRuns(QPainter& painter, const std::vector<PelkoSeries::Run>& runs) const
{
    constexpr double pastOpacity = 0.16;
    constexpr double forecastOpacity = 0.07;

    std::vector<QPolygonF> lines;
    for (const PelkoSeries::Run& run : runs) {
        QPolygonF points;
        points.reserve(std::ssize(run.samples));
        for (const PelkoSeries::Sample& sample : run.samples)
            points << QPointF(plotX(sample.date), plotY(sample.value));
        // The area is built from the thinned line as well, so its upper edge matches the stroke.
        lines.push_back(pelkoThinnedLine(points, painter));
        if (!environment_.tinted()) {
            const PelkoColor fill = model_.hue.withOpacity(run.part == Part::past ? pastOpacity : forecastOpacity);
            painter.fillPath(pelkoAreaPath(lines.back(), rect_.bottom()), environment_.color(fill));
        }
    }
    for (size_t index = 0; index < runs.size(); ++index)
        runLine(painter, lines[index], runs[index].part, runs[index].samples.size() == 1);
}

void PelkoSeriesPlot::runLine(QPainter& painter, const QPolygonF& line, Part part, bool isDot) const
{
    // In line widths.
    constexpr double dotDiameter = 1.6;
    constexpr double dash = 2.2;
    constexpr double dashGap = 1.6;

    const double width = formOf(model_).lineWidth;
    const QColor color = environment_.accentable(lineColor(model_.hue, environment_));
    // A single sample has no segment to stroke, so it becomes a dot, 4 wide in a full chart.
    if (isDot) {
        painter.fillPath(pelkoCirclePath(line.first(), dotDiameter * width), color);
        return;
    }
    QPen pen = pelkoRoundJoined(pelkoPen(color, width, Qt::RoundCap));
    // Setting a pattern also changes the pen's style, which is how `strokeInPieces` knows that it
    // must carry the offset on. At width 2.5 the dashes are 5.5 long and the gaps 4; the round
    // caps lengthen each dash to 8 and leave 1.5 free.
    if (part == Part::forecast)
        pen.setDashPattern({dash, dashGap});
    strokeInPieces(painter, line, pen);
}

// The tip touches the upper edge instead of the curve, since a peak above the scale has no place
// of its own in the plot.
void PelkoSeriesPlot::peakChevron(QPainter& painter, PelkoDate date) const
{
    const QPointF tip(plotX(date), rect_.top());
    painter.strokePath(pelkoOpenPath({tip + QPointF(-4, 5), tip, tip + QPointF(4, 5)}),
                       pelkoPen(primary(environment_.tinted() ? 1 : 0.7), 1.5, Qt::RoundCap));
}

// Tinted, a triangle hangs from the upper edge and needs no value. Otherwise a capsule sits on the
// curve, and without a value only the upright line remains.
void PelkoSeriesPlot::drawNow(QPainter& painter, std::optional<double> value) const
{
    const QPointF top(plotX(model_.now), rect_.top());
    drawUpright(painter, top.x(), environment_.tinted() ? 0.5 : 0.18);
    if (environment_.tinted()) {
        painter.fillPath(pelkoPolygonPath({top - QPointF(4, 0), top + QPointF(0, 6), top + QPointF(4, 0)}), primary());
    } else if (value) {
        QRectF capsule({}, formOf(model_).nowCapsule);
        capsule.moveCenter({top.x(), plotY(*value)});
        painter.fillPath(pelkoRoundedPath(capsule, capsule.width() / 2),
                         environment_.color(PelkoTokens::Palette::highlight));
    }
}

void PelkoSeriesPlot::drawUpright(QPainter& painter, double x, double opacity) const
{
    painter.fillRect(QRectF(x - 0.5, rect_.top(), 1, rect_.height()), primary(opacity));
}

QColor PelkoSeriesPlot::primary(double opacity) const
{
    return environment_.color(PelkoColors::primary.withOpacity(opacity));
}
