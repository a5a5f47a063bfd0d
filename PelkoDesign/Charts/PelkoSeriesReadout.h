#pragma once

#include "PelkoDesign/Charts/PelkoSeriesModel.h"
#include "PelkoDesign/Drawing/PelkoText.h"

/// Where a readout floats: `gap` above a plot, centred on `x` as far as it stays within the plot's width.
struct ReadoutPlace {
    double x = 0;
    double gap = 3;

    QRectF placed(QSizeF idealSize, const QRectF& plot) const;
};

/// The capsule that tells the time and the value of the point under a scrub.
class PelkoSeriesReadout {
public:
    PelkoSeriesReadout(const PelkoSeriesModel::ReadoutTexts& texts, const std::optional<QString>& unit,
                       double labelSize, const PelkoEnvironment& environment);

    QSizeF idealSize() const;
    /// In less than the ideal width the texts shrink, and at last lose their ends.
    void draw(QPainter& painter, const QRectF& capsule, const PelkoEnvironment& environment) const;

private:
    PelkoText time_;
    PelkoText value_;
};
