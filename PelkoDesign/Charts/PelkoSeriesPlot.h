#pragma once

#include "PelkoDesign/Charts/PelkoSeriesModel.h"
#include "PelkoDesign/Foundation/PelkoEnvironment.h"

#include <QPainterPath>

class QPainter;

/// Strokes the mark of a calm window: two upright ends that are joined along the bottom of `rect`.
void pelkoDrawCalmBracket(QPainter& painter, const QRectF& rect, const PelkoColor& hue,
                          const PelkoEnvironment& environment);

/// The drawing of a series chart in one rectangle, without its texts. Right to left, time runs to the left.
/// It refers to the model and the environment, so it is made for one painting.
class PelkoSeriesPlot {
public:
    PelkoSeriesPlot(const PelkoSeriesModel& model, const PelkoEnvironment& environment, const QRectF& rect);

    /// Dates and values beyond the plot lie on its edges.
    double plotX(PelkoDate date) const;
    double plotY(double value) const;

    /// All but the scrub marker. The painter must be on a transparent picture of its own.
    void drawPlot(QPainter& painter, const std::vector<PelkoSeries::Run>& runs, const PelkoSeries::Points& peaks,
                  std::optional<double> nowValue) const;
    void drawScrubMarker(QPainter& painter, const PelkoSeries::Point& point) const;

private:
    void drawGrid(QPainter& painter) const;
    void drawCalm(QPainter& painter) const;
    void drawRuns(QPainter& painter, const std::vector<PelkoSeries::Run>& runs) const;
    void runLine(QPainter& painter, const QPolygonF& line, PelkoSeries::Part part, bool isDot) const;
    void peakChevron(QPainter& painter, PelkoDate date) const;
    void drawNow(QPainter& painter, std::optional<double> value) const;
    void drawUpright(QPainter& painter, double x, double opacity) const;

    QColor primary(double opacity = 1) const;

    const PelkoSeriesModel& model_;
    const PelkoEnvironment& environment_;
    QRectF rect_;
};
