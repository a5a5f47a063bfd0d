#include "Platform/X11/Capture/AreaComposer.h"

#include "Platform/X11/Capture/ClientWindows.h"
#include "Platform/X11/Capture/DesktopBackground.h"

#include <QPainter>

#include <algorithm>

namespace Platform::X11 {

AreaComposer::AreaComposer(std::shared_ptr<Link> link, const QRect& area, QImage backdrop)
    : link_(std::move(link))
    , area_(area)
    , bounds_(area)
    , backdrop_(std::move(backdrop))
    , reader_(link_)
{
    // The one buffer, which then serves every window's part.
    reader_.keepBuffersFor({area.size()}, rootWindow());
}

AreaComposer::AreaComposer(std::shared_ptr<Link> link, const QRegion& area, PixelReader reader)
    : link_(std::move(link))
    , area_(area)
    , bounds_(area.boundingRect())
    , reader_(std::move(reader))
{}

bool AreaComposer::compose(QImage& picture)
{
    const Scene scene = survey();
    if (!keepPixelsOf(scene))
        return false;

    QPainter painter(&picture);
    painter.translate(-bounds_.topLeft());
    if (!paintBareDesktop(painter, scene))
        return false;
    for (const Layer& layer : scene.layers) {
        const QRect rect = layer.region.boundingRect();
        const QImage pixels = kept_.at(layer.window.id).read(reader_, layer.window, rect);
        if (pixels.isNull())
            return false;
        painter.setClipRegion(layer.region);
        painter.drawImage(rect.topLeft(), pixels);
    }
    return true;
}

bool AreaComposer::paintBareDesktop(QPainter& painter, const Scene& scene)
{
    if (backdrop_.isNull()) {
        // Translucent windows show it too.
        const QRegion region = scene.bare + scene.seeThrough;
        if (region.isEmpty())
            return true;
        const QRect rect = region.boundingRect();
        const QImage background = desktopBackground(reader_, rect, link_->get());
        if (background.isNull())
            return false;
        painter.setClipRegion(region);
        painter.drawImage(rect.topLeft(), background);
        return true;
    }

    // What the desktop itself shows may change too, as a wallpaper or a page drawn on it. Beyond its edge, as while
    // the displays change, it cannot be read.
    const QRegion shown = (scene.bare - scene.panels) & desktopRect(rootWindow(), link_->get());
    if (!shown.isEmpty()) {
        const QRect rect = shown.boundingRect();
        const QImage desktop = reader_.read(rootWindow(), screen().root_depth, rect);
        if (desktop.isNull())
            return false;
        painter.setClipRegion(shown);
        painter.drawImage(rect.topLeft(), desktop);
    }
    painter.setClipRegion(scene.bare - shown);
    painter.drawImage(bounds_.topLeft(), backdrop_);
    // The backdrop has these windows in it as they were then, which would shine through them.
    painter.setClipRegion(scene.seeThrough);
    painter.fillRect(bounds_, Qt::black);
    return true;
}

AreaComposer::Scene AreaComposer::survey() const
{
    constexpr int depthWithAlpha = 32;

    Scene scene{.bare = area_};
    QRegion open = area_;
    const QList<TopLevel> stack = topLevels(link_->get());
    for (auto window = stack.rbegin(); window != stack.rend(); ++window) {
        if (!open.intersects(window->rect))
            continue;
        QRegion region = outline(*window, link_->get()) & open;
        if (window->isOwnPanel()) {
            scene.panels += region;
            continue;
        }
        if (window->depth == depthWithAlpha)
            region &= visibleFrameOf(*window, link_->get());
        else
            open -= region;
        scene.bare -= region;
        if (!region.isEmpty())
            scene.layers.prepend({*window, region});
    }
    scene.seeThrough = open - scene.bare;
    return scene;
}

bool AreaComposer::keepPixelsOf(const Scene& scene)
{
    // Where nothing is read from the screen, a window whose pixels no compositor keeps must paint all of its part.
    const QRegion unseen = backdrop_.isNull() ? area_ : scene.panels;
    std::erase_if(kept_, [&scene](const auto& entry) {
        const auto isIt = [&entry](const Layer& layer) { return layer.window.id == entry.first; };
        return !entry.second.isComplete() || std::ranges::none_of(scene.layers, isIt);
    });
    return std::ranges::all_of(scene.layers, [&](const Layer& layer) {
        const auto entry = kept_.try_emplace(layer.window.id, *link_, layer.window, layer.region & unseen).first;
        return entry->second.isComplete();
    });
}

} // namespace Platform::X11
