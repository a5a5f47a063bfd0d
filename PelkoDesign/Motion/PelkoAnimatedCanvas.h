#pragma once

#include "PelkoDesign/Foundation/PelkoComponent.h"
#include "PelkoDesign/Motion/PelkoValueMotion.h"

/// A drawing of one fraction, made again for every step of that fraction's motion.
class PelkoAnimatedCanvas : public PelkoComponent {
    Q_OBJECT

public:
    /// Always gets a fraction from 0 to 1.
    using Draw = std::function<void(QPainter& painter, QSizeF size, double fraction)>;

    PelkoAnimatedCanvas(double fraction, Draw draw, QWidget* parent = nullptr);

    void setFraction(double fraction);

protected:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override;

private:
    Draw draw_;
    PelkoValueMotion motion_;
};
