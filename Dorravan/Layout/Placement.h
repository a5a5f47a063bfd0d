#pragma once

#include "Fennimor/Geometry/Rect.h"

/// Where the overlay's floating panels go: on the screen and, where there is room, off the selection.
namespace Dorravan::Placement {

/// The room that a ruler takes above and to the left of the selection.
inline constexpr double ruler = 34;

/// Below the selection, else above it, else inside it.
Fennimor::Rect strip(Fennimor::Size size, const Fennimor::Rect& selection, const Fennimor::Rect& screen);

/// Right of the selection, else left of it, else inside it.
Fennimor::Rect reading(Fennimor::Size size, const Fennimor::Rect& selection, const Fennimor::Rect& screen);

/// The top-left corner: right of and below the pointer, each axis flipping by itself at the screen's edge.
Fennimor::Point loupe(Fennimor::Size size, Fennimor::Point pointer, const Fennimor::Rect& screen);

/// Above the strip, else below it, centred on `anchorX`.
Fennimor::Rect panel(Fennimor::Size size, const Fennimor::Rect& strip, double anchorX, const Fennimor::Rect& screen);

} // namespace Dorravan::Placement
