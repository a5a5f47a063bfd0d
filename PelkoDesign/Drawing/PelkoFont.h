#pragma once

#include "PelkoDesign/Foundation/PelkoEnvironment.h"

#include <QFont>

/// A font whose size need not be a whole number of points.
struct PelkoFont {
    double size = 13;
    QFont::Weight weight = QFont::Normal;
    bool monospaced = false;
    /// All digits are equally wide, so that a changing number stands still.
    bool monospacedDigits = false;

    /// The font of a text style, at the environment's text scale.
    static PelkoFont of(PelkoTokens::TextStyle style, const PelkoEnvironment& environment);

    PelkoFont withWeight(QFont::Weight newWeight) const { return {size, newWeight, monospaced, monospacedDigits}; }
    PelkoFont withMonospacedDigits() const { return {size, weight, monospaced, true}; }

    /// `factor` times as large, to the nearest whole pixel, and unhinted, so that it keeps its shape when scaled back.
    QFont enlarged(double factor) const;

    bool operator==(const PelkoFont&) const = default;
};
