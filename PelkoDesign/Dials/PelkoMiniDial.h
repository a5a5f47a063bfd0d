#pragma once

#include "PelkoDesign/Dials/PelkoRoundGauge.h"
#include "PelkoDesign/Foundation/PelkoMeasure.h"
#include "PelkoDesign/Motion/PelkoValueMotion.h"

/// The dial for small places: no ticks, a value that may be missing, and a dot at the value, or a notch when tinted.
class PelkoMiniDial : public PelkoRoundGauge {
    Q_OBJECT

public:
    struct Values {
        QString label;
        /// What is not finite counts as missing.
        std::optional<double> value;
        PelkoRange range;
        std::optional<QString> unit;
        int fractionDigits = 0;
        PelkoColor hue = PelkoColors::blue;
        /// The width of the ring, of the dial's side.
        double lineRatio = PelkoTokens::Dial::lineRatio;
        bool showsEnds = false;
    };

    explicit PelkoMiniDial(Values values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

    std::optional<PelkoMeasure> measure() const;
    QString spokenValue() const override;

protected:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;
    QMarginsF overhang() const override;

private:
    PelkoRing ring() const;
    void paintArcs(QPainter& painter, const PelkoEnvironment& environment) const;
    void paintEnds(QPainter& painter, const PelkoEnvironment& environment) const;

    Values values_;
    PelkoValueMotion motion_{this};
};
