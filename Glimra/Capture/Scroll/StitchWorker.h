#pragma once

#include "Fennimor/Scrolling/ScrollStitcher.h"

#include <chrono>

class QThreadPool;

namespace Glimra {

/// The pixel work of one scroll capture: stitching, a preview now and then, and the finished picture.
class StitchWorker {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// What became of one frame.
    struct Step {
        Fennimor::StitchOutcome outcome;
        int height = 0; ///< Of all that is stitched, in pixels.
        std::optional<Fennimor::ScrollDirection> direction;
        QImage preview; ///< Null unless one was made for this frame.
    };

    /// For an area so many pixels wide. A wide one may not grow as long.
    explicit StitchWorker(int width);

    /// Where the workers run, one call after the other.
    static QThreadPool& queue();

    int maxHeight() const { return stitcher_.maxHeight(); }

    Step add(const Fennimor::StitchFrame& frame, Time now);
    /// Adds the last frames, makes the picture and clears. Null when nothing was stitched.
    QImage finish(std::vector<Fennimor::StitchFrame> lastFrames);
    /// Drops what was stitched, and gives its memory back to the system.
    void clear();

private:
    bool isPreviewDue(Fennimor::StitchOutcome outcome, Time now) const;

    Fennimor::ScrollStitcher stitcher_;
    std::optional<Time> lastPreview_;
};

} // namespace Glimra
