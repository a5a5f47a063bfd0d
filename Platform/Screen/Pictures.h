#pragma once

#include "Platform/Screen/Display.h"

#include <QImage>
#include <QString>

namespace Platform {

/// The frozen picture of one display.
struct DisplayStill {
    quint32 displayID = 0;
    QRectF frame;
    double scale = 1;
    /// `Format_RGB32`, with a pixel ratio of 1. Its memory serves the next still once the last copy of it is gone;
    /// until then the next still has to fill fresh memory, which takes many times longer. So let go of it after the
    /// capture.
    QImage image;

    Display display() const { return {displayID, frame, scale}; }
    /// The pixels of the picture for an area in the display's own points: its size times the scale, rounded.
    QRect pixelsOf(const QRectF& area) const;
};

/// A window that the user can pick.
struct WindowOnScreen {
    quint32 id = 0;
    QString app;
    QString title;
    QRectF frame; ///< With the title bar, without a shadow; in screen coordinates by the display that shows most of it.
    QRect pixels; ///< The same in the desktop's pixels, where known.

    /// The frame by another display's scale, for a window that lies on two.
    QRectF frameOn(const Display& display) const { return pixels.isEmpty() ? frame : display.toPoints(pixels); }

    bool operator==(const WindowOnScreen&) const = default;
};

/// What a still showed of a window, for the parts of its frame that a window manager draws only on the screen.
struct WindowSeen {
    QRect pixels; ///< Where the window was, in the desktop's pixels.
    QImage image; ///< The still there, `Format_RGB32`.
    QRegion uncovered; ///< Where no other window lay over it, in the image's pixels.
};

/// The picture of one window, transparent outside its outline.
struct WindowShot {
    QImage image;
    double scale = 1;
    QRectF place; ///< Where the picture, with its shadow, lies in screen coordinates.
};

} // namespace Platform
