/*
 * Derives finished, sealed or cropped versions of a shot and leaves the shot itself as it was.
 * `flattened` goes through `sealed` first, so the renderer is given only pixels into which the
 * hiding marks have been burned. `extracted` burns nothing: hiding marks that reach into the crop
 * are still open marks in its result.
 */
#include "Dorravan/ShotDocument.h"

#include "Dorravan/Pictures/Pixels.h"
#include "Dorravan/Redaction.h"
#include "Fennimor/Pixels/PixelRect.h"
#include "Fennimor/Rendering/DocumentRenderer.h"

#include <algorithm>

using Fennimor::Annotation;
using Fennimor::PixelRect;
using Fennimor::Point;
using Fennimor::Rect;
using Fennimor::Size;

namespace Dorravan {
namespace {

constexpr double leastScale = 0.01;

bool hides(const Annotation& mark)
{
    return isObscuring(mark.kind);
}

/// Every pixel of the picture that a rectangle in points touches.
PixelRect pixelsUnder(const Rect& rect, const ShotDocument& document)
{
    return PixelRect::covering(rect.scaled(document.scale())).clamped(document.image.width(), document.image.height());
}

} // namespace

ShotDocument::ShotDocument(QImage image, double scale, Fennimor::DocumentState state)
    : image(std::move(image))
    , state(std::move(state))
    , scale_(std::max(leastScale, scale))
{}

Size ShotDocument::size() const
{
    return state.crop ? state.crop->size : Size(image.size()) / scale_;
}

bool ShotDocument::finishesAsItsPicture() const
{
    return std::ranges::all_of(state.annotations, hides) && !state.crop && !state.backdrop;
}

bool ShotDocument::hasOpenRedactions() const
{
    return std::ranges::any_of(state.annotations, hides);
}

Result<ShotDocument> ShotDocument::sealed() const
{
    std::vector<QRect> boxes;
    for (const Annotation& mark : state.annotations) {
        if (hides(mark))
            boxes.push_back(pixelsUnder(mark.rect(), *this));
    }
    if (boxes.empty())
        return *this;

    Result<QImage> burned = Redaction::burn(image, boxes);
    if (!burned)
        return burned.error();
    ShotDocument result(*std::move(burned), scale_, state);
    std::erase_if(result.state.annotations, hides);
    return result;
}

Result<QImage> ShotDocument::flattened() const
{
    const Result<ShotDocument> safe = sealed();
    if (!safe)
        return safe.error();
    // Sealing has removed the hiding marks, so here the shortcut is taken only when no marks at
    // all are left.
    QImage picture = safe->finishesAsItsPicture() ? safe->image
                                                  : Fennimor::DocumentRenderer(safe->image, scale_).render(safe->state);
    if (picture.isNull())
        return ShotError::emptyPicture;
    return picture;
}

Result<ShotDocument> ShotDocument::extracted() const
{
    if (!state.crop)
        return *this;
    const QRect cut = pixelsUnder(*state.crop, *this);
    if (cut.isEmpty())
        return ShotError::emptyPicture;
    ShotDocument result(Pixels::inWorkingFormat(Pixels::region(image, cut)), scale_, state);
    if (result.image.isNull())
        return ShotError::emptyPicture;

    result.state.crop.reset();
    // Marks move by the corner of the cut, which lies on whole pixels, and not by that of the
    // crop. At a scale of 2, a crop from 10.3 starts at pixel 20, so they move by 10 points and
    // stay on their pixels.
    for (Annotation& mark : result.state.annotations)
        mark.translate(-Point(cut.topLeft()) / scale_);
    // With the crop reset, `size` now measures the cut picture.
    const Rect picture({}, result.size());
    std::erase_if(result.state.annotations, [&](const Annotation& mark) { return !mark.bounds().intersects(picture); });
    return result;
}

} // namespace Dorravan
