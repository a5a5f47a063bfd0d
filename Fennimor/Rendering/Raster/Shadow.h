#pragma once

#include "Fennimor/Geometry/Rect.h"
#include "Fennimor/Rendering/Raster/Sprite.h"

namespace Fennimor {

/// A soft black shadow. Lengths are in points.
struct Shadow {
    double drop = 0; ///< How far down it falls; less than the blur, so that it surrounds its caster.
    double blur = 0; ///< Twice the Gaussian's sigma.
    double opacity = 0;

    /// Paints what casts the shadow on a clear sprite, at so many pixels a point.
    using Caster = std::function<void(Sprite& sprite, double density)>;

    /// What a shape with these bounds and its shadow cover together.
    Rect extent(const Rect& bounds) const;
    /// The shadow in one tile, cut to the caster's reach: there is room on it for the caster too.
    Sprite cast(const QRect& tile, double density, const Caster& caster) const;
};

} // namespace Fennimor
