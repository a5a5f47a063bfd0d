#pragma once

#include "PelkoDesign/Days/PelkoDayMotion.h"
#include "PelkoDesign/Dials/PelkoRoundGauge.h"

/// How a run of days fills a goal, as one arc a day on a dial.
class PelkoDayDial : public PelkoRoundGauge {
    Q_OBJECT

public:
    using Values = PelkoDayValues;

    explicit PelkoDayDial(Values values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

    QString spokenValue() const override;

protected:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;
    QMarginsF overhang() const override;
    void paintOverhang(QPainter& painter, const PelkoEnvironment& environment) override;

private:
    Values values_;
    PelkoDayMotion motion_{this};
};
