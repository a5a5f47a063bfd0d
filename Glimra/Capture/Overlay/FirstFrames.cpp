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
    {
        QPainter painter(&target->buffer);
        drawShadedStill(painter, still.image, still.image.rect() & target->buffer.rect(), {}, shade_);
    }
    target->drawn = still.image.cacheKey();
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
