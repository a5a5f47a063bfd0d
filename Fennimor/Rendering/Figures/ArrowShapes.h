#pragma once

#include "Fennimor/Rendering/Figures/Figure.h"

namespace Fennimor {

/// Shaft and heads with rounded corners, as one shape: a translucent arrow is no darker where they overlap.
Shape straightArrowShape(Point from, Point to, double lineWidth, bool doubleHeaded, const RGBAColor& color);
Shape curvedArrowShape(Point from, Point to, Point through, double lineWidth, bool doubleHeaded,
                       const RGBAColor& color);

} // namespace Fennimor
