/*
 * Paints shaded stills straight into the panels' buffers, either whole or band by band, and
 * remembers which still each buffer holds. Drawings share `mutex_` and run side by side, while
 * stop() takes it alone, so it waits for those under way and turns later ones away. The list of
 * targets is fixed once constructed, which keeps the pointers from targetOf() valid.
 */
#include "Glimra/Capture/Overlay/FirstFrames.h"

#include "Glimra/Capture/Overlay/ShadedStill.h"
#include "Glimra/Common/Panels/OverlayPanel.h"

#include <QPainter>

#include <mutex>

namespace Glimra {

FirstFrames::FirstFrames(const std::vector<std::unique_ptr<OverlayPanel>>& panels, const QColor& shade)
    : shade_(shade)
{
    for (const auto& panel : panels) {
        // A panel without a buffer gets no target, so stills of its display are passed over and
        // hasDrawn() stays false for them.
        if (QImage buffer = panel->bufferToDrawInto(); !buffer.isNull())
            targets_.push_back({panel->display(), std::move(buffer), panel->devicePixelRatioF()});
    }
}

FirstFrames::Target* FirstFrames::targetOf(const Platform::DisplayStill& still)
{
    // Where Qt draws the panel at another scale than the still's, the view resamples it.
    const auto found = std::ranges::find(targets_, still.display(), &Target::display);
    return found == targets_.end() || still.image.isNull() || !qFuzzyCompare(found->scale, still.scale) ? nullptr
                                                                                                        : &*found;
}

void FirstFrames::draw(const Platform::DisplayStill& still)
{
    const std::shared_lock lock(mutex_);
    Target* target = isStopped_ ? nullptr : targetOf(still);
    if (!target)
        return;
    // Once the bands add up to the still's height, say 4 of 540 rows for 2160, only the cache key
    // is left to record.
    if (const std::scoped_lock rows(rowsMutex_); target->rowsDrawn >= still.image.height()) {
        target->drawn = still.image.cacheKey();
        return;
    }
    {
        QPainter painter(&target->buffer);
        drawShadedStill(painter, still.image, still.image.rect() & target->buffer.rect(), {}, shade_);
    }
    target->drawn = still.image.cacheKey();
}

void FirstFrames::drawRows(const Platform::DisplayStill& rows, int top)
{
    const std::shared_lock lock(mutex_);
    Target* target = isStopped_ ? nullptr : targetOf(rows);
    if (!target || top >= target->buffer.height())
        return;
    // A picture of the buffer's own rows, since the bands are drawn at once and a painter of its own needs one.
    QImage& buffer = target->buffer;
    // Wraps the rows in place with the buffer's own stride, so painting the band writes into the
    // panel's memory. constBits() never detaches, whereas bits() could move a shared image to a
    // copy. The height is cut where the last band would reach past the buffer.
    QImage band(const_cast<uchar*>(buffer.constBits()) + qsizetype(top) * buffer.bytesPerLine(), buffer.width(),
                std::min(rows.image.height(), buffer.height() - top), buffer.bytesPerLine(), buffer.format());
    {
        QPainter painter(&band);
        drawShadedStill(painter, rows.image, rows.image.rect() & band.rect(), {}, shade_);
    }
    // Counted after the painter has ended, so the sum never includes rows still being painted.
    const std::scoped_lock counting(rowsMutex_);
    target->rowsDrawn += rows.image.height();
}

bool FirstFrames::hasDrawn(const Platform::DisplayStill& still) const
{
    const std::shared_lock lock(mutex_);
    const auto found = std::ranges::find(targets_, still.display(), &Target::display);
    return !isStopped_ && found != targets_.end() && found->drawn == still.image.cacheKey();
}

void FirstFrames::stop()
{
    const std::unique_lock lock(mutex_);
    isStopped_ = true;
}

} // namespace Glimra
