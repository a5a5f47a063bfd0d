#pragma once

#include "Fennimor/Scrolling/ScrollStitcher.h"

#include <chrono>
#include <functional>

class QThreadPool;

namespace Glimra {

/// The pixel work of one scroll capture: stitching, a preview now and then, and the finished picture.
class StitchWorker {
public:
    using Time = std::chrono::steady_clock::time_point;
    using Clock = std::function<Time()>;

    /// What became of one frame.
    struct Step {
        Fennimor::StitchOutcome outcome;
        int height = 0; ///< Of all that is stitched, in pixels.
        std::optional<Fennimor::ScrollDirection> direction;
        QImage preview; ///< Null unless one was made for this frame.
    };

    /// For an area so many pixels wide; a wide one may not grow as long. Previews and the picture are in the colour
    /// space; without a valid one they say none, and so are sRGB like every capture.
    StitchWorker(const QColorSpace& colorSpace, int width, Clock clock = std::chrono::steady_clock::now);

    /// Where the workers run, one call after the other.
    static QThreadPool& queue();

    int maxHeight() const { return stitcher_.maxHeight(); }

    Step add(const Fennimor::StitchFrame& frame);
    /// Hands over all that was stitched, and clears. Null when nothing was.
    QImage takePicture();
    /// Drops what was stitched, and gives its memory back to the system.
    void clear();

private:
    QImage inColorSpace(QImage picture) const;
    bool mayShowGrowth(Fennimor::StitchOutcome outcome) const;

    Fennimor::ScrollStitcher stitcher_;
    QColorSpace colorSpace_; ///< Of the display.
    Clock clock_;
    std::optional<Time> lastPreview_; ///< None stands for the distant past.
};

} // namespace Glimra
