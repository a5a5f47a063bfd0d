#pragma once

#include "PelkoDesign/Days/PelkoWeek.h"
#include "PelkoDesign/Foundation/PelkoComponent.h"

/// The weekday over the day's number, in equal columns, with today's set apart. It is not spoken: the cells are.
class PelkoWeekHeader : public PelkoComponent {
    Q_OBJECT

public:
    using Values = PelkoWeekValues;

    explicit PelkoWeekHeader(Values values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

    QSize sizeHint() const override;
    Exposure exposure() const override { return Exposure::hidden; }

protected:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;

private:
    Values values_;
};
