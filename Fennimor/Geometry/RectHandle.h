#pragma once

#include "Fennimor/Geometry/Rect.h"

#include <array>
#include <optional>

namespace Fennimor {

/// The eight grips of a rectangle, clockwise.
enum class RectHandle { topLeft, top, topRight, right, bottomRight, bottom, bottomLeft, left };

inline constexpr std::array allRectHandles{RectHandle::topLeft,    RectHandle::top,         RectHandle::topRight,
                                           RectHandle::right,      RectHandle::bottomRight, RectHandle::bottom,
                                           RectHandle::bottomLeft, RectHandle::left};

std::optional<RectHandle> rectHandleFromRawValue(qint64 rawValue);
RectHandle opposite(RectHandle handle);
bool isCorner(RectHandle handle);
Point pointIn(RectHandle handle, const Rect& rect);

/// The rectangle with one grip dragged to a point; past the far edge it flips. `aspect` is width / height.
Rect resize(const Rect& rect, RectHandle handle, Point to, std::optional<double> aspect = {});

} // namespace Fennimor
