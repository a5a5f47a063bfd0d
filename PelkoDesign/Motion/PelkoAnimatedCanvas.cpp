/*
 * Hands the painting to a caller's function, with the fraction that its motion has reached.
 */
#include "PelkoDesign/Motion/PelkoAnimatedCanvas.h"

#include "PelkoDesign/Foundation/PelkoMeasure.h"

PelkoAnimatedCanvas::PelkoAnimatedCanvas(double fraction, Draw draw, QWidget* parent)
    : PelkoComponent(parent)
    , draw_(std::move(draw))
    , motion_(this, fraction)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PelkoAnimatedCanvas::setFraction(double fraction)
{
    motion_.moveTo(fraction);
}

void PelkoAnimatedCanvas::paint(QPainter& painter, const PelkoEnvironment& /*environment*/)
{
    // A motion may run past its target, so the fraction is clamped: 1.04 is drawn as 1.
    motion_.paint(painter, [&](double fraction) { draw_(painter, size(), pelkoClampedFraction(fraction)); });
}
