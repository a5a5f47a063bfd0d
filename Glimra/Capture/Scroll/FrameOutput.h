#pragma once

#include "Fennimor/Scrolling/ScrollStitcher.h"

#include <deque>
#include <mutex>

namespace Glimra {

/// The frames that wait to be stitched, between the stream's thread and the GUI thread. Only the newest few wait: when
/// stitching falls behind, frames are skipped rather than piled up.
class FrameOutput {
public:
    /// Dropped once the output is finished.
    void feed(const Fennimor::StitchFrame& frame);
    /// Takes no more frames. Those that wait can still be had.
    void finish();

    /// The oldest one that waits.
    std::optional<Fennimor::StitchFrame> next();
    /// Whether it is finished and no frame waits any more: the end of the stream has been read.
    bool isDrained();

private:
    std::mutex mutex_;
    std::deque<Fennimor::StitchFrame> frames_;
    bool isFinished_ = false;
};

} // namespace Glimra
