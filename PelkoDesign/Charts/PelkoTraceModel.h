#pragma once

#include "PelkoDesign/Charts/PelkoDateRange.h"
#include "PelkoDesign/Drawing/PelkoColors.h"

#include <QPolygonF>
#include <QStringList>

#include <vector>

/// What a trace shows. All its texts are shown and spoken as they are.
struct PelkoTraceModel {
    /// A time spent in one lane.
    struct Step {
        PelkoDate start;
        PelkoDate end;
        int lane = 0;

        bool operator==(const Step&) const = default;
    };

    /// From the bottom up; the higher, the more alarming.
    QStringList lanes;
    /// In time order; the last is the current state.
    std::vector<Step> steps;
    std::vector<PelkoDate> events;
    /// Marked with a dashed line.
    std::optional<PelkoDate> change;
    std::optional<QString> changeText;
    PelkoDate from;
    /// The present moment of the data.
    PelkoDate to;
    QString spanText;
    QString nowText;
    QString label;
    PelkoColor hue = PelkoColors::blue;
    /// Of the plot alone.
    double height = 64;
    bool showsCaption = true;
    /// How many seconds after the last step the data still count as fresh.
    double freshFor = 120;

    std::optional<int> currentLane() const;
    bool isFresh() const;
    QString spokenValue() const;
};

/// Where the lanes and times of a trace lie in its plot, seen left to right. The model must outlive it.
class PelkoTraceGeometry {
public:
    /// `wordSize` is the largest size of the lane labels.
    PelkoTraceGeometry(const PelkoTraceModel& model, double width, double wordSize);

    QRectF plot() const { return {{}, size_}; }
    int laneCount() const;
    double rowHeight() const { return size_.height() / laneCount(); }
    /// The band of a lane, across the whole plot. A lane that does not exist counts as the nearest one.
    QRectF row(int lane) const;
    bool showsLabels() const;
    double labelColumnWidth() const { return labelColumnWidth_; }

    /// Times outside the window lie at its ends.
    double x(PelkoDate date) const;
    double y(int lane) const { return row(lane).center().y(); }
    /// One line for each run of steps that follow one another without a pause.
    std::vector<QPolygonF> stepRuns() const;

private:
    const PelkoTraceModel& model_;
    QSizeF size_;
    double labelColumnWidth_ = 0;
};
