#pragma once

#include "Platform/X11/Capture/WindowPixels.h"

#include <map>

namespace Platform::X11 {

/// Puts an area of the desktop together from the windows' own pixels, leaving out this program's windows where the
/// screen would show them: panels that stay on the screen, or windows that a compositor is still fading out.
class AreaComposer {
public:
    /// The backdrop is an earlier picture of the area. It stands for the bare desktop under the panels, which hide it;
    /// elsewhere the bare desktop is read from the screen.
    AreaComposer(std::shared_ptr<Link> link, const QRect& area, QImage backdrop);
    /// For a region of the screen that may show anything of ours: nothing is read from the screen, and the bare desktop
    /// is the background that the compositor draws there (`desktopBackground`). The pixels come through the reader,
    /// whose buffers its owner keeps for the next time.
    AreaComposer(std::shared_ptr<Link> link, const QRegion& area, PixelReader reader);

    /// Paints the area as it is now over a picture of its bounding rectangle, whose pixels outside the area stay as
    /// they are. False when a window's pixels could not be had, as when it closed at that very moment, or the bare
    /// desktop could not.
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
    bool paintBareDesktop(QPainter& painter, const Scene& scene);

    std::shared_ptr<Link> link_;
    QRegion area_;
    QRect bounds_;
    QImage backdrop_; ///< Null where the screen is not read at all.
    PixelReader reader_;
    std::map<xcb_window_t, WindowPixels> kept_;
};

} // namespace Platform::X11
