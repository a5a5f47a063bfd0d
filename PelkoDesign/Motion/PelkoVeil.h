#pragma once

#include "PelkoDesign/Foundation/PelkoComponent.h"

/// The base of the reveals: it holds any widget, and can show it faded or only in part.
class PelkoVeil : public PelkoComponent {
    Q_OBJECT

public:
    Exposure exposure() const override { return Exposure::children; }

protected:
    /// Takes `content` over.
    PelkoVeil(QWidget* content, QWidget* parent);

    /// `share` is the part of the width that shows, from the leading edge. At 1 and 1 the veil costs nothing.
    void uncover(double opacity, double share);

    void paint(QPainter& /*painter*/, const PelkoEnvironment& /*environment*/) override {}

private:
    class Effect;
    Effect* effect_;
};
