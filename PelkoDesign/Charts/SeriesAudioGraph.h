#pragma once

#include "PelkoDesign/Charts/PelkoSeries.h"
#include "PelkoDesign/Foundation/PelkoMeasure.h"

#include <QPointF>

#include <functional>

/// A chart in plain numbers and words, for a host that plays it as sound or reads it out point by point.
struct PelkoChartDescriptor {
    struct Axis {
        QString title;
        PelkoRange range;
        std::function<QString(double)> describe;
    };

    struct Series {
        QString name;
        bool isContinuous = true;
        std::vector<QPointF> points;
    };

    QString title;
    QString summary;
    Axis xAxis;
    Axis yAxis;
    std::vector<Series> series;
};

/// The visible line of a series chart, with the words for it. It stays valid when the chart is gone.
struct SeriesAudioGraph {
    QString title;
    QString timeTitle;
    QString summary;
    std::vector<PelkoSeries::Chain> chains;
    PelkoRange range;
    std::function<QString(PelkoDate)> time;
    std::function<QString(double)> value;

    /// One series for each chain, with x in seconds since 1970. Readings outside the scale widen the y axis.
    PelkoChartDescriptor makeChartDescriptor() const;
    void updateChartDescriptor(PelkoChartDescriptor& descriptor) const { descriptor = makeChartDescriptor(); }
};
