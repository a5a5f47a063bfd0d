#pragma once

#include "Platform/Screen/Pictures.h"

#include <QColor>

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

namespace Glimra {

class OverlayPanel;

/// The overlays' first frames, drawn while the stills are read: each still goes shaded whole straight into the buffer
/// of its display's hidden panel, on a thread of the capture's, so that the GUI thread has only to send the frame.
/// A 4K display takes four cores some 4 ms, which the GUI thread spent before, with the user waiting.
class FirstFrames {
public:
    /// Takes the buffers of the panels, on the GUI thread, before the capture starts: the server may be reading a
    /// panel's last frame out of it yet, and this waits for that. Each must stay where it is until `stop()`, and the
    /// panel hidden until the capture has answered.
    FirstFrames(const std::vector<std::unique_ptr<OverlayPanel>>& panels, const QColor& shade);

    /// For `ScreenCapture::StillWork`: on any thread, also on several at once. Draws nothing where the still's bands
    /// have all been drawn.
    void draw(const Platform::DisplayStill& still);
    /// For `ScreenCapture::RowsWork`, likewise.
    void drawRows(const Platform::DisplayStill& rows, int top);
    /// Whether the buffer of the still's panel holds this very still, shaded whole.
    bool hasDrawn(const Platform::DisplayStill& still) const;
    /// Draws nothing more, once a drawing that runs now has ended: before a panel's buffer can go.
    void stop();

private:
    struct Target {
        Platform::Display display;
        QImage buffer; ///< The panel's own memory.
        double scale = 1; ///< Its pixels per point.
        qint64 drawn = 0; ///< The cache key of the still in it.
        int rowsDrawn = 0; ///< Of the bands of this capture's still, guarded by `rowsMutex_`.
    };

    Target* targetOf(const Platform::DisplayStill& still);

    QColor shade_;
    std::vector<Target> targets_;
    mutable std::shared_mutex mutex_; ///< Shared by the drawings, each of which writes its own target.
    std::mutex rowsMutex_;
    bool isStopped_ = false;
};

} // namespace Glimra
