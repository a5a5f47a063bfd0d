#include "Platform/Screen/Pictures.h"

#include <algorithm>

namespace Platform {

QRect DisplayStill::pixelsOf(const QRectF& area) const
{
    const QSize size = (area.size() * scale).toSize().boundedTo(image.size());
    const QPoint origin = (area.topLeft() * scale).toPoint();
    // Origin and size may both have been rounded up.
    return {QPoint(std::clamp(origin.x(), 0, image.width() - size.width()),
                   std::clamp(origin.y(), 0, image.height() - size.height())),
            size};
}

} // namespace Platform
