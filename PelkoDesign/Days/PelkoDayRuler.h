#pragma once

#include "PelkoDesign/Days/PelkoDayMotion.h"
#include "PelkoDesign/Foundation/PelkoComponent.h"

/// The straight form of the day dial: one bar a day along a track, and a caret under the end while the goal is open.
class PelkoDayRuler : public PelkoComponent {
    Q_OBJECT

public:
    using Values = PelkoDayValues;

    explicit PelkoDayRuler(Values values, QWidget* parent = nullptr);

    const Values& values() const { return values_; }
    void setValues(Values values);

    QSize sizeHint() const override;
    QString spokenValue() const override;

protected:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;
    QMarginsF overhang() const override;

private:
    Values values_;
    PelkoDayMotion motion_{this};
};
