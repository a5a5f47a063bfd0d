#pragma once

#include "PelkoDesign/Charts/PelkoSeriesModel.h"
#include "PelkoDesign/Drawing/PelkoFont.h"

class QPainter;

/// The row of times under a series chart. Labels that would collide, or leave the row, are left out.
class PelkoTimeAxis {
public:
    /// The room that a label takes, measured from the start of the window.
    struct Entry {
        double x = 0;
        double halfWidth = 0;
    };

    PelkoTimeAxis(const PelkoSeriesModel& model, const PelkoEnvironment& environment, const PelkoFont& font);

    /// The indexes of the entries that are shown, taken greedily from the start. `now` is pushed inside the row, and
    /// wins over every entry.
    static std::vector<size_t> placeAxisLabels(const std::vector<Entry>& entries, std::optional<Entry> now,
                                               double width, double gap);

    double height() const;
    /// How many ticks, labelled or not, lie at or before `date`.
    int ticksCrossed(PelkoDate date) const;

    void draw(QPainter& painter, const QRectF& row, const PelkoEnvironment& environment) const;

private:
    struct Label {
        PelkoDate date;
        QString text;
        double halfWidth = 0;
    };

    PelkoDateRange window_;
    PelkoFont font_;
    std::vector<Label> ticks_;
    std::optional<Label> now_;
};
