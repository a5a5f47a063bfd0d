#pragma once

#include "PelkoDesign/Dials/PelkoRoundGauge.h"
#include "PelkoDesign/Foundation/PelkoMeasure.h"
#include "PelkoDesign/Motion/PelkoValueMotion.h"

/// The round gauge of one measure: a scale of ticks, an arc up to the value and a marker at its tip.
class PelkoDial : public PelkoRoundGauge {
    Q_OBJECT

public:
    struct Values {
        QString label;
        PelkoMeasure measure;
        PelkoColor hue = PelkoColors::blue;
        /// Labels the two ends of the range.
        bool showsEnds = false;
        /// Where the value would be by now at an even pace. Dropped once the value has reached the upper bound.
        std::optional<double> pace;
    };

    explicit PelkoDial(Values values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

    QString spokenValue() const override;

protected:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;
    QMarginsF overhang() const override;
    void paintOverhang(QPainter& painter, const PelkoEnvironment& environment) override;

private:
    PelkoRing ring() const { return PelkoRing::standard(face()); }
    void paintPace(QPainter& painter, const PelkoEnvironment& environment) const;
    void paintEnds(QPainter& painter, const PelkoEnvironment& environment) const;

    Values values_;
    PelkoValueMotion motion_{this};
};
