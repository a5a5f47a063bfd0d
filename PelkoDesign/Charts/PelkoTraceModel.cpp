/*
 * Tells which lane a trace ends in and whether that is recent, and turns lanes and times into plot
 * coordinates. The geometry settles its size and label column when it is built, and rows, x
 * positions and step lines all follow from these. Freshness and the joining of steps share the
 * same slack for times.
 */
#include "PelkoDesign/Charts/PelkoTraceModel.h"

#include "PelkoDesign/Charts/PelkoChartDrawing.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// Times that differ by no more count as the same moment.
constexpr double slackSeconds = 1;

} // namespace

std::optional<int> PelkoTraceModel::currentLane() const
{
    if (lanes.isEmpty() || steps.empty())
        return std::nullopt;
    // A lane out of range counts as the nearest, as in `PelkoTraceGeometry::row()`: with three
    // lanes, 7 becomes 2. Callers may index `lanes` with the result.
    return std::clamp(steps.back().lane, 0, int(lanes.size()) - 1);
}

bool PelkoTraceModel::isFresh() const
{
    if (steps.empty())
        return false;
    // Negative if the last step ends after `to`, which is tolerated within the slack. With
    // `freshFor` at 120, ages from -1 to 120 are fresh.
    const double age = (to - steps.back().end).count();
    return age >= -slackSeconds && age <= freshFor;
}

QString PelkoTraceModel::spokenValue() const
{
    QStringList parts;
    if (const auto lane = currentLane())
        parts << lanes[*lane];
    if (changeText)
        parts << *changeText;
    return parts.join(u", "_s);
}

PelkoTraceGeometry::PelkoTraceGeometry(const PelkoTraceModel& model, double width, double wordSize)
    : model_(model)
    , size_(width, pelkoPlotHeight(model.height))
{
    constexpr double characterWidth = 0.6;
    constexpr double labelMargins = 14;
    constexpr double widestShare = 0.3;

    // The column then stays 0 and the times take the whole width.
    if (!showsLabels())
        return;
    int longest = 0;
    for (const QString& name : model.lanes)
        longest = std::max(longest, pelkoCharacterCount(name));
    // Six characters at size 11 ask for 6 * 11 * 0.6 + 14 = 53.6, but a plot 150 wide grants only
    // 45.
    labelColumnWidth_ = std::min(longest * wordSize * characterWidth + labelMargins, widestShare * width);
}

int PelkoTraceGeometry::laneCount() const
{
    return std::max(1, int(model_.lanes.size()));
}

QRectF PelkoTraceGeometry::row(int lane) const
{
    // Lanes count upwards while y grows downwards: in a height of 60 with three lanes, lane 0
    // starts at y 40 and lane 2 at 0.
    return {0, size_.height() - (std::clamp(lane, 0, laneCount() - 1) + 1) * rowHeight(), size_.width(), rowHeight()};
}

bool PelkoTraceGeometry::showsLabels() const
{
    constexpr double lowestRow = 12;
    return !model_.lanes.isEmpty() && rowHeight() >= lowestRow;
}

double PelkoTraceGeometry::x(PelkoDate date) const
{
    constexpr double nowMarkerRoom = 3;
    const double fraction = PelkoDateRange{model_.from, model_.to}.fractionOf(date);
    return labelColumnWidth_ + fraction * (size_.width() - labelColumnWidth_ - nowMarkerRoom);
}

std::vector<QPolygonF> PelkoTraceGeometry::stepRuns() const
{
    constexpr double shortestStep = 1;

    std::vector<QPolygonF> runs;
    const PelkoTraceModel::Step* previous = nullptr;
    for (const PelkoTraceModel::Step& step : model_.steps) {
        const double start = x(step.start);
        // The extra point carries the old lane on to the new start, so that the line changes lanes
        // upright. Overlapping steps give a negative pause and join too.
        if (previous && (step.start - previous->end).count() <= slackSeconds)
            runs.back() << QPointF(start, y(previous->lane));
        else
            runs.emplace_back();
        // A very short step is still drawn 1 wide.
        runs.back() << QPointF(start, y(step.lane))
                    << QPointF(std::max(x(step.end), start + shortestStep), y(step.lane));
        previous = &step;
    }
    return runs;
}
