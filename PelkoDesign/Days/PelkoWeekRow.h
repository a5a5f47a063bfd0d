#pragma once

#include "PelkoDesign/Days/PelkoWeek.h"
#include "PelkoDesign/Foundation/PelkoComponent.h"

/// One cell of the caller's for each day, in equal columns. Today's is shaded, and spoken as selected.
class PelkoWeekRow : public PelkoComponent {
    Q_OBJECT

public:
    using Values = PelkoWeekValues;
    /// Builds the widget for a day; the row takes it over.
    using Cell = std::function<QWidget*(int position, PelkoDate day)>;

    PelkoWeekRow(Values values, Cell cell, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    /// A cell lives as long as its position keeps its day.
    void setValues(Values values);

    /// The widget that was built for a position, to give it new values.
    QWidget* cellAt(int position) const;

    QSize sizeHint() const override;
    Exposure exposure() const override { return Exposure::children; }

protected:
    void paint(QPainter& /*painter*/, const PelkoEnvironment& /*environment*/) override {}

private:
    class DayCell;

    Values values_;
    Cell cell_;
    std::vector<DayCell*> cells_;
};
