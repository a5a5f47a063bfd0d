#pragma once

#include "PelkoDesign/Dials/PelkoRoundGauge.h"
#include "PelkoDesign/Foundation/PelkoMeasure.h"
#include "PelkoDesign/Motion/PelkoValueMotion.h"

namespace PelkoPace {

/// How much of `goal` an even pace from `start` to `end` has reached by `now`. Nothing without a span or a goal.
std::optional<double> expected(PelkoDate start, PelkoDate end, PelkoDate now, double goal);

} // namespace PelkoPace

/// How far a measure has come towards its goal, the upper bound of its range.
class PelkoGoalRing : public PelkoRoundGauge {
    Q_OBJECT

public:
    struct Values {
        QString label;
        PelkoMeasure measure;
        PelkoColor hue = PelkoColors::blue;
        /// Where a notch cuts the ring until the goal is met; see `PelkoPace::expected`.
        std::optional<double> pace;
        /// A dot marks the end of the arc until the goal is met.
        bool isNow = false;
        /// A check mark shows once the goal is met.
        bool showsCheck = true;
        /// The width of the ring, of its side.
        double lineRatio = PelkoTokens::Dial::lineRatio;
        std::optional<PelkoColor> track;
    };

    explicit PelkoGoalRing(Values values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

    QString spokenValue() const override;

protected:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;
    QMarginsF overhang() const override;

private:
    PelkoRing ringGeometry() const;
    DayArc paceNotch() const;
    void paintArcs(QPainter& painter, const PelkoEnvironment& environment) const;

    Values values_;
    PelkoValueMotion motion_{this};
};
