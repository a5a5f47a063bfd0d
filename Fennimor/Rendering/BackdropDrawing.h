#pragma once

#include "Fennimor/Rendering/Scene.h"

namespace Fennimor {

/// Paints the backdrop over the canvas and sets the scene on it, with rounded corners and a shadow.
/// Both rectangles are in pixels of the surface.
void drawOnBackdrop(const Scene& scene, const Backdrop& backdrop, const QRect& canvas, const QRect& picture,
                    const Surface& surface);

} // namespace Fennimor
