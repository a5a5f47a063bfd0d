#pragma once

#include "Fennimor/Geometry/Rect.h"

#include <QPainterPath>

namespace Fennimor {

/// A path that fills the same as this one inside the window, and does not stray far from it.
/// A painter walks along every edge, however far outside its device, which at high zoom is most of the work.
QPainterPath cutToWindow(const QPainterPath& path, const Rect& window);

} // namespace Fennimor
