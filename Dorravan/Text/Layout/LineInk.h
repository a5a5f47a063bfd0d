#pragma once

#include "Dorravan/Text/Layout/TextLines.h"

namespace Dorravan {

/// Columns of a picture, from `left` to just before `right`.
struct Columns {
    double left = 0;
    double right = 0;

    double width() const { return right - left; }
    double middle() const { return (left + right) / 2; }
};

/// One line lifted off its background: white on black at full contrast, whatever its colours were, without its
/// underline and without what the lines above and below push into it.
struct LineInk {
    QImage picture;
    QPoint origin; ///< Of the picture, in the one that it was lifted from.
    int top = 0; ///< The first row of the tall letters.
    int baseline = 0; ///< The first row below the letters that do not descend.
    int bottom = 0; ///< The first row below all ink.
    std::vector<Columns> blots; ///< The stretches of columns that hold ink, from left to right.

    int ascent() const { return baseline - top; }
};

/// Without blots when there is no ink to speak of.
LineInk liftInk(const QImage& grey, const TextLine& line);

/// How much the background just above and below a line varies; 0 for a plain one.
double roughnessAround(const QImage& grey, const TextLine& line);

} // namespace Dorravan
