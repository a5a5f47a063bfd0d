#pragma once

#include "Fennimor/Geometry/Rect.h"
#include "Fennimor/Marks/Backdrop.h"

#include <QTransform>

namespace Fennimor {

/// Where the cropped picture sits on the canvas, which is that picture and the backdrop's margins. All in points.
struct CanvasLayout {
    Size canvasSize;
    Rect imageRect; ///< The visible part of the picture, on the canvas.
    Rect cropRect; ///< The same part, in the picture.

    static CanvasLayout make(Size imageSize, double scale, const std::optional<Rect>& crop,
                             const std::optional<Backdrop>& backdrop);

    /// Leads from the document's coordinates to the canvas's.
    Point offset() const { return imageRect.topLeft() - cropRect.topLeft(); }
    QTransform documentToCanvas() const { return QTransform::fromTranslate(offset().x, offset().y); }
    Point canvasPoint(Point fromDocument) const { return fromDocument + offset(); }
    Point documentPoint(Point fromCanvas) const { return fromCanvas - offset(); }
    Rect canvasRect(const Rect& fromDocument) const { return fromDocument.offsetBy(offset()); }

    bool operator==(const CanvasLayout&) const = default;
};

} // namespace Fennimor
