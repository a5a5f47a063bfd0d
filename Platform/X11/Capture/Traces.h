#pragma once

#include <QRegion>

namespace Platform::X11 {

/// Where the desktop may still show a window of ours, in desktop pixels.
struct Traces {
    QRegion ofPanels; ///< Where panels were shown until now.
    QRegion ofClosed; ///< Where windows of ours closed lately.
};

} // namespace Platform::X11
