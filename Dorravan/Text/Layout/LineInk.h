#pragma once

#include "Dorravan/Text/Layout/Chains.h"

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
    Columns columns; ///< Of all ink.
    std::vector<Columns> blots; ///< The stretches of columns with ink above the baseline, from left to right.
    std::vector<Columns> lowBlots; ///< The same for the rows just below the baseline, where underscores are.
    std::vector<Columns> underlines; ///< Where one was erased.

    int ascent() const { return baseline - top; }
};

/// Without blots when there is no ink to speak of.
LineInk liftInk(const QImage& grey, const Chain& line);

/// How much the background just above and below a line varies; 0 for a plain one.
double roughnessAround(const QImage& grey, const Chain& line);

} // namespace Dorravan
