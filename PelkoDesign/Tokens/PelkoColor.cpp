/*
 * Fades both colours of a pair by one factor, on top of the alpha each already has.
 */
#include "PelkoDesign/Tokens/PelkoColor.h"

#include <algorithm>

PelkoColor PelkoColor::withOpacity(double opacity) const
{
    const auto faded = [opacity](QColor color) {
        color.setAlphaF(float(color.alphaF() * std::clamp(opacity, 0.0, 1.0)));
        return color;
    };
    return {faded(dark), faded(light)};
}
