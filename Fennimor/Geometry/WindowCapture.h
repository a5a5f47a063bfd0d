#pragma once

#include "Fennimor/Geometry/Rect.h"

#include <optional>
#include <span>

/// For cutting a window out of the picture of a display. All frames lie in one global space.
namespace Fennimor::WindowCapture {

/// Whether a capture of `filterSize` would show more than the window.
bool needsIsolation(const Rect& frame, Size filterSize, std::span<const Rect> sameAppFrames);
/// The index of the display that shows most of the rectangle.
std::optional<size_t> display(const Rect& rect, std::span<const Rect> among);
/// The frame and its margin as far as the display shows them, from the display's corner.
std::optional<Rect> sourceRect(const Rect& frame, double margin, const Rect& displayBounds);

} // namespace Fennimor::WindowCapture
