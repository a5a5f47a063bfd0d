#pragma once

#include "PelkoDesign/Charts/PelkoSeriesModel.h"
#include "PelkoDesign/Charts/PelkoTimeAxis.h"
#include "PelkoDesign/Drawing/PelkoText.h"

/// A series chart laid out for one environment: the runs, peaks and texts that hold at every width, and where they go.
/// The model must outlive it.
class PelkoSeriesScene {
public:
    PelkoSeriesScene(const PelkoSeriesModel& model, PelkoEnvironment environment);

    QRectF plotRect(double width) const;
    double heightFor(double width) const;
    /// How far the still picture reaches beyond the chart.
    double reach() const;
    /// How far the readout reaches above it.
    double readoutReach() const { return readoutReach_; }
    int ticksCrossed(PelkoDate date) const { return axis_ ? axis_->ticksCrossed(date) : 0; }

    /// All that a scrub does not change.
    void drawStill(QPainter& painter, double width) const;
    /// The marker and the readout.
    void drawScrub(QPainter& painter, double width, const PelkoSeries::Point& point) const;

private:
    void addTexts();
    double chartRowHeight() const;
    PelkoText wrappedCalmText(double width) const;
    /// The rectangle, or its mirror image in a right-to-left chart.
    QRectF leading(QRectF rect, double width) const;

    void scaleLabels(QPainter& painter, double width) const;
    void peakBadge(QPainter& painter, const PelkoText& text, double x, const QRectF& plot) const;
    void calmRow(QPainter& painter, double width) const;

    const PelkoSeriesModel& model_;
    PelkoEnvironment environment_;
    PelkoFont labelFont_;
    std::vector<PelkoSeries::Run> runs_;
    PelkoSeries::Points peaks_;
    std::optional<double> nowValue_;

    // A compact chart has none of these.
    PelkoText upperLabel_;
    PelkoText lowerLabel_;
    std::vector<PelkoText> badges_; ///< One for each peak.
    std::optional<PelkoTimeAxis> axis_;
    std::optional<PelkoText> calmText_;
    double readoutReach_ = 0;
};
