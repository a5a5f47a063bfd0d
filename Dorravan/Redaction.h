#pragma once

#include "Dorravan/ShotError.h"
#include "Fennimor/Marks/Annotation.h"

#include <QImage>

#include <span>

/// How hidden areas leave the program: as solid boxes of one colour.
namespace Dorravan::Redaction {

inline constexpr Fennimor::RGBAColor ink = Fennimor::RGBAColor::opaque(0x1C1D20);

/// A new erase mark over a rectangle in points.
Fennimor::Annotation mark(const Fennimor::Rect& rect);

/// The picture with the rectangles, in pixels, filled with ink. Fails with `ShotError::emptyPicture`.
Result<QImage> burn(QImage image, std::span<const QRect> rects);

} // namespace Dorravan::Redaction
