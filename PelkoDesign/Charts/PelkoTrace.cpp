/*
 * Draws lanes over time as a chart widget, with an optional caption of texts beneath it. The
 * values are the only state kept: height queries and painting each build their caption or geometry
 * anew from them, so both must use the same width to agree on where the caption breaks. Painting
 * lays down the caption and the lane bands, then the marks, clipped to the rounded plot and
 * mirrored for right-to-left, and finally the lane labels, which work out their own mirrored
 * places.
 */
#include "PelkoDesign/Charts/PelkoTrace.h"

#include "PelkoDesign/Charts/PelkoChartDrawing.h"
#include "PelkoDesign/Drawing/PelkoShapes.h"
#include "PelkoDesign/Drawing/PelkoText.h"

#include <QPainter>
#include <QtMath>

using PelkoTokens::TextStyle;

namespace {

constexpr double plotRadius = 4;
constexpr double captionSpacing = 4;

double wordSize(const PelkoEnvironment& environment)
{
    return environment.scaled(11, TextStyle::caption2);
}

/// The current lane and fresh data stand out; all else recedes.
PelkoText emphasized(const QString& text, const PelkoFont& font, bool isOn, const PelkoEnvironment& environment)
{
    return {text, font.withWeight(isOn ? QFont::DemiBold : QFont::Normal),
            environment.color(isOn ? PelkoColors::primary : PelkoColors::secondary)};
}

/// The texts under the plot: in one row where they fit whole, else with the change on lines of its own.
class Caption {
public:
    Caption(const PelkoTrace::Values& values, const PelkoEnvironment& environment, double width)
        : width_(width)
    {
        const PelkoFont font = PelkoFont::of(TextStyle::caption2, environment);
        span_ = emphasized(values.spanText, font.withMonospacedDigits(), false, environment);
        now_ = emphasized(values.nowText, font, values.isFresh(), environment);
        // Without a change text, `isStacked_` stays false and the caption is one row high.
        if (!values.changeText)
            return;
        change_ =
            PelkoText(*values.changeText, font.withWeight(QFont::DemiBold), environment.color(environment.foreground));
        // Measured before the wrapping below, because the question is whether the change fits
        // unbroken. Texts 80, 100 and 60 wide stack as soon as the width is less than 240 plus the
        // two gaps.
        isStacked_ = span_.width() + change_.width() + now_.width() + 2 * PelkoTokens::Space::xs > width;
        change_ = change_.wrapped(width);
    }

    double height() const { return span_.height() + (isStacked_ ? lineSpacing + change_.height() : 0); }

    void draw(QPainter& painter, double top, bool isRightToLeft) const
    {
        const auto drawFrom = [&](const PelkoText& text, double start, double y) {
            // Starts count from the leading edge. Right to left, a text 50 wide with start 0 in a
            // width of 200 lands at x 150, so the places are mirrored but not the letters.
            text.draw(painter, {isRightToLeft ? width_ - start - text.width() : start, y});
        };
        drawFrom(span_, 0, top);
        // Flush with the trailing edge, but never over the span: if both do not fit, this text
        // runs past the edge instead.
        drawFrom(now_, std::max(width_ - now_.width(), span_.width() + PelkoTokens::Space::xs), top);
        // In one row the change is centred between its neighbours, not in the whole width. With a
        // width of 300, a span of 80, a change of 100 and a now text of 60 it starts at (80 + 300
        // - 60 - 100) / 2 = 110, which leaves 30 on either side.
        if (isStacked_)
            drawFrom(change_, 0, top + span_.height() + lineSpacing);
        else
            drawFrom(change_, (span_.width() + width_ - now_.width() - change_.width()) / 2, top);
    }

private:
    static constexpr double lineSpacing = 2;

    double width_;
    PelkoText span_;
    PelkoText now_;
    PelkoText change_;
    bool isStacked_ = false;
};

void drawBands(QPainter& painter, const PelkoTraceGeometry& geometry, const PelkoEnvironment& environment)
{
    const QPainterPath outline = pelkoRoundedPath(geometry.plot(), plotRadius);
    painter.fillPath(outline, environment.color(PelkoTokens::Palette::track.withOpacity(0.35)));
    // Lane 0 keeps the bare track. Of four lanes, 1 and 2 get orange at 0.07 and 0.14 and lane 3
    // gets red; a single lane gets no tint.
    for (int lane = 1; lane < geometry.laneCount(); ++lane) {
        const bool isTop = lane == geometry.laneCount() - 1;
        const PelkoColor tint =
            isTop ? PelkoColors::red.withOpacity(0.12) : PelkoColors::orange.withOpacity(0.07 * lane);
        // A clip has hard edges: right for the seams between the bands, wrong for the corners.
        painter.save();
        painter.setClipRect(geometry.row(lane), Qt::IntersectClip);
        painter.fillPath(outline, environment.color(tint));
        painter.restore();
    }
}

void drawLaneLabels(QPainter& painter, const PelkoTrace::Values& values, const PelkoTraceGeometry& geometry,
                    const PelkoEnvironment& environment)
{
    constexpr double gap = 8;
    constexpr double minimumScale = 0.7;

    const double width = geometry.labelColumnWidth() - gap;
    // Also guards the loop below: without lanes the label column is 0 and the width -8, while
    // `laneCount()` still says 1, so `values.lanes[0]` would be out of range.
    if (width <= 0)
        return;
    // Labels are shown only in rows at least 12 high, so the row never pushes the font below 10.
    const PelkoFont font{std::min(geometry.rowHeight() - 2, wordSize(environment))};
    const bool isMirrored = environment.isRightToLeft();
    for (int lane = 0; lane < geometry.laneCount(); ++lane) {
        const QRectF row = geometry.row(lane);
        // The painter is not mirrored here, so the column is moved to the right edge by hand. The
        // text is aligned towards the plot in both directions, which keeps the gap next to the
        // first moment in time.
        const QRectF frame(isMirrored ? row.right() - width : 0, row.top(), width, row.height());
        emphasized(values.lanes[lane], font, lane == values.currentLane(), environment)
            .fitted(width, minimumScale)
            .draw(painter, frame, Qt::AlignVCenter | (isMirrored ? Qt::AlignLeft : Qt::AlignRight));
    }
}

void drawMarks(QPainter& painter, const PelkoTrace::Values& values, const PelkoTraceGeometry& geometry,
               const PelkoEnvironment& environment)
{
    const QPen stepPen = pelkoRoundJoined(pelkoPen(environment.color(values.hue), 2.5, Qt::RoundCap));
    for (const QPolygonF& run : geometry.stepRuns())
        painter.strokePath(pelkoOpenPath(pelkoThinnedLine(run, painter)), stepPen);

    const double foot = geometry.plot().bottom();
    for (const PelkoDate event : values.events) {
        // `x()` puts times outside the window at its ends, so without this check old events would
        // pile up at the edge.
        if (!PelkoDateRange{values.from, values.to}.contains(event))
            continue;
        const double x = geometry.x(event);
        painter.fillPath(pelkoPolygonPath({{x - 3, foot - 9}, {x + 3, foot - 5.5}, {x - 3, foot - 2}}),
                         environment.color(PelkoColors::secondary));
    }
    // A change before the window is left out for the same reason as such events.
    if (values.change && pelkoIsAtOrBefore(values.from, *values.change)) {
        const double x = geometry.x(*values.change);
        painter.strokePath(pelkoLinePath({x, 0}, {x, foot}),
                           pelkoDashedPen(environment.color(PelkoColors::primary.withOpacity(0.45)), 1, 3, 2));
    }
    if (const auto lane = values.currentLane(); lane && values.isFresh()) {
        constexpr double lineWidth = 3;
        // Half the line width is taken off the right, so the stroke fills exactly the last 3
        // units, which `x()` keeps free of steps. The 2 at top and bottom hold the round caps,
        // which reach 1.5 beyond the ends, inside the row.
        const QRectF reach = geometry.row(*lane).adjusted(0, 2, -lineWidth / 2, -2);
        painter.strokePath(pelkoLinePath(reach.topRight(), reach.bottomRight()),
                           pelkoPen(environment.color(PelkoTokens::Palette::highlight), lineWidth, Qt::RoundCap));
    }
}

} // namespace

PelkoTrace::PelkoTrace(Values values, QWidget* parent)
    : PelkoComponent(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Qt's layouts ask `heightForWidth()` only if the policy says so; without it a caption that
    // stacks at a narrow width would not get its extra lines.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setValues(std::move(values));
}

void PelkoTrace::setValues(Values values)
{
    values_ = std::move(values);
    setAccessibleName(values_.label);
    valuesChanged();
}

QSize PelkoTrace::sizeHint() const
{
    constexpr int idealWidth = 280;
    return {idealWidth, heightForWidth(idealWidth)};
}

QSize PelkoTrace::minimumSizeHint() const
{
    // At the greatest width a widget can have, the caption takes its single-row form, so this is
    // the least height. Narrower widgets get more through `heightForWidth()`.
    return {0, heightForWidth(QWIDGETSIZE_MAX)};
}

int PelkoTrace::heightForWidth(int width) const
{
    const double caption = values_.showsCaption ? captionSpacing + Caption(values_, environment(), width).height() : 0;
    // Rounded up so that the last line of the caption is not cut: 81.2 becomes 82.
    return qCeil(pelkoPlotHeight(values_.height) + caption);
}

void PelkoTrace::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    const PelkoTraceGeometry geometry(values_, width(), wordSize(environment));
    if (values_.showsCaption) {
        Caption(values_, environment, width())
            .draw(painter, geometry.plot().bottom() + captionSpacing, environment.isRightToLeft());
    }
    drawBands(painter, geometry, environment);

    // The marks are laid out left to right and flipped together. The state is restored before the
    // lane labels, which would otherwise be mirrored twice; the bands span the full width and need
    // no flipping.
    painter.save();
    painter.setClipPath(pelkoRoundedPath(geometry.plot(), plotRadius), Qt::IntersectClip);
    mirrorIfRightToLeft(painter);
    drawMarks(painter, values_, geometry, environment);
    painter.restore();

    drawLaneLabels(painter, values_, geometry, environment);
}
