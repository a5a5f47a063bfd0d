#pragma once

#include "Platform/Screen/Pictures.h"

#include <xcb/xcb.h>

namespace Platform::X11 {

/// kwin draws its frames only as it composites, as textures of its own: their pixmap holds whatever lay there before,
/// black on most desktops.
bool drawsFramesOnlyAsItComposites(xcb_connection_t* link);
/// Paints a part of the window as the screen showed it, where no other window lay over it. `part` is in the picture's
/// pixels, and the picture lies at `seen.pixels`.
void showAsSeen(QImage& picture, const QRegion& part, const WindowSeen& seen);

/// Clears the top corners that a window manager rounds only as it composites. Its frame's pixmap holds the frame drawn
/// over black there, where the screen showed what lay behind: those pixels keep their colour, as the frame would have
/// it over nothing, and become as transparent as they were dark. `decoration` is the frame less the window, in the
/// picture's pixels, and the picture lies at `seen.pixels`.
void clearRoundedCorners(QImage& picture, const QRegion& decoration, const WindowSeen& seen);

} // namespace Platform::X11
