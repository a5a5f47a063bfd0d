#pragma once

#include "Fennimor/Rendering/DocumentRenderer.h"

/// A picture with a mark of every kind and style on it.
namespace Fennimor::MarkSheet {

inline constexpr Size size(720, 500);

DocumentState state();
/// Over lines of text, light above and dark below, and with the picture that the image mark shows.
DocumentRenderer renderer(double scale);

} // namespace Fennimor::MarkSheet
