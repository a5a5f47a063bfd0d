#pragma once

#include "PelkoDesign/Foundation/PelkoMeasure.h"
#include "PelkoDesign/Motion/PelkoAnimatedCanvas.h"

/// A flat gauge of what is left of a quantity: a thin track with a tick at every tenth and a pointer under the fill.
class PelkoRunway : public PelkoAnimatedCanvas {
    Q_OBJECT

public:
    struct Values {
        QString label;
        /// Nothing when the amount is not known.
        std::optional<PelkoMeasure> left;
        /// What an even pace would have left by now, in the units of `left`; without `left`, in percent.
        std::optional<double> pace;
        PelkoColor hue = PelkoColors::blue;
        double height = 20;
    };

    explicit PelkoRunway(Values values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

    /// The percentage of a span that still lies ahead at `date`. Nothing outside the span, or without one.
    static std::optional<double> timePercent(PelkoDate start, PelkoDate end, PelkoDate date);

    QSize sizeHint() const override;
    QString spokenValue() const override;

protected:
    QMarginsF overhang() const override;

private:
    double paceFraction() const;
    void draw(QPainter& painter, QSizeF size, double fraction) const;

    Values values_;
};
