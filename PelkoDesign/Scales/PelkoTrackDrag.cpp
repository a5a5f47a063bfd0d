#include "PelkoDesign/Scales/PelkoTrackDrag.h"

#include <algorithm>

double PelkoTrackDrag::valueOn(PelkoRange range) const
{
    if (!(width > 0))
        return start;
    const double share = (isRightToLeft ? -translation : translation) / width;
    // Halves keep a span that is too wide for a double from overflowing.
    const double change = 2 * (share * (range.upper / 2 - range.lower / 2));
    return std::clamp(start + change, range.lower, range.upper);
}
