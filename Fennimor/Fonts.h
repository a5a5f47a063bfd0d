#pragma once

#include <QString>

/// The font families that marks and windows are set in. Each is looked up once, after the application object exists.
namespace Fennimor::Fonts {

/// Inter, or the desktop's own font where that is not installed.
QString systemFamily();
/// JetBrains Mono, or the desktop's own fixed-width font.
QString monospacedFamily();

} // namespace Fennimor::Fonts
