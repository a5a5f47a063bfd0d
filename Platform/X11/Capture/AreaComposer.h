#pragma once

#include "Platform/X11/Capture/WindowPixels.h"

#include <map>

namespace Platform::X11 {

/// Puts an area of the desktop together from the windows' own pixels, leaving out this program's panels: these stay
/// on the screen, so reading the screen would show them.
class AreaComposer {
public:
    /// The backdrop is an earlier picture of the area. It stands for the bare desktop under the panels, which hide it.
    AreaComposer(std::shared_ptr<Link> link, const QRect& area, QImage backdrop);

    /// Paints the area as it is now over the whole of a picture of its size. False when a window's pixels could not be
    /// had, as when it closed at that very moment.
    bool compose(QImage& picture);

private:
    struct Layer {
        TopLevel window;
        QRegion region; ///< The desktop pixels to which it contributes.
    };

    struct Scene {
        QList<Layer> layers; ///< From the bottom up.
        QRegion panels;
        QRegion bare; ///< Without any window but the panels.
        QRegion seeThrough; ///< With only translucent ones.
    };

    Scene survey() const;
    bool keepPixelsOf(const Scene& scene);

    std::shared_ptr<Link> link_;
    QRect area_;
    QImage backdrop_;
    PixelReader reader_{link_};
    std::map<xcb_window_t, WindowPixels> kept_;
};

} // namespace Platform::X11
