#pragma once

#include "Platform/Screen/Pictures.h"

namespace Platform {

/// The window over the soft shadow of its outline, trimmed to what is not wholly transparent, and placed so that the
/// window stays where it was. X11 hands over no shadow, so this draws one.
WindowShot withShadow(const WindowShot& window);

} // namespace Platform
