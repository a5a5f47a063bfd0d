/*
 * Hands frames from the thread that feeds them to the one that stitches them, through a short
 * queue whose mutex guards both the frames and the finished flag.
 */
#include "Glimra/Capture/Scroll/FrameOutput.h"

namespace Glimra {
namespace {

constexpr size_t mostFramesWaiting = 2;

} // namespace

void FrameOutput::feed(const Fennimor::StitchFrame& frame)
{
    const std::scoped_lock lock(mutex_);
    if (isFinished_)
        return;
    // With frames 1 and 2 waiting, feeding 3 drops 1 and leaves 2 and 3.
    if (frames_.size() == mostFramesWaiting)
        frames_.pop_front();
    frames_.push_back(frame);
}

void FrameOutput::finish()
{
    const std::scoped_lock lock(mutex_);
    isFinished_ = true;
}

std::optional<Fennimor::StitchFrame> FrameOutput::next()
{
    const std::scoped_lock lock(mutex_);
    if (frames_.empty())
        return std::nullopt;
    Fennimor::StitchFrame frame = std::move(frames_.front());
    frames_.pop_front();
    return frame;
}

bool FrameOutput::isDrained()
{
    const std::scoped_lock lock(mutex_);
    return isFinished_ && frames_.empty();
}

} // namespace Glimra
