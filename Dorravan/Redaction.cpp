/*
 * Describes the boxes that hide areas, and paints such boxes into pictures. `mark` changes no
 * pixels; `burn` overwrites them, in a colour that `inkFor` converts to the picture's own colour
 * space where it has one.
 */
#include "Dorravan/Redaction.h"

#include "Dorravan/Pictures/Pixels.h"

#include <QColorSpace>
#include <QColorTransform>

#include <algorithm>

namespace Dorravan::Redaction {
namespace {

QRgb inkFor(const QImage& image)
{
    const QRgb sRgb = ink.toQColor().rgb();
    if (!Pixels::hasOwnColorSpace(image))
        return sRgb;
    return QColorSpace(QColorSpace::SRgb).transformationToColorSpace(image.colorSpace()).map(sRgb);
}

} // namespace

Fennimor::Annotation mark(const Fennimor::Rect& rect)
{
    Fennimor::Annotation box(Fennimor::AnnotationKind::erase, rect.topLeft(), rect.bottomRight());
    box.fillColor = ink;
    return box;
}

Result<QImage> burn(QImage image, std::span<const QRect> rects)
{
    image = Pixels::inWorkingFormat(std::move(image));
    if (image.isNull())
        return ShotError::emptyPicture;
    // Ink is opaque, so one value fits both premultiplied and plain pixels.
    const QRgb color = inkFor(image);
    for (const QRect& rect : rects) {
        // Clipping keeps the writes inside the picture. A box wholly outside becomes empty, and
        // its loop does not run.
        const QRect box = rect & image.rect();
        // Writing is what copies a shared picture, and so what may run out of memory.
        if (!box.isEmpty() && !image.bits())
            return ShotError::emptyPicture;
        for (int y = box.top(); y <= box.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + box.left(), box.width(), color);
    }
    return image;
}

} // namespace Dorravan::Redaction
