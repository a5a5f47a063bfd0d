#pragma once

#include "Fennimor/Scrolling/ScrollStitcher.h"

#include <deque>
#include <mutex>

namespace Glimra {

/// The frames that wait to be stitched, between the stream's thread and the GUI thread. Only the newest few wait: when
/// stitching falls behind, frames are skipped rather than piled up.
class FrameOutput {
public:
    void feed(const Fennimor::StitchFrame& frame);
    /// The oldest one that waits.
    std::optional<Fennimor::StitchFrame> next();

private:
    std::mutex mutex_;
    std::deque<Fennimor::StitchFrame> frames_;
};

} // namespace Glimra
