#include "Glimra/Capture/Scroll/FrameOutput.h"

namespace Glimra {
namespace {

constexpr size_t mostFramesWaiting = 2;

} // namespace

void FrameOutput::feed(const Fennimor::StitchFrame& frame)
{
    const std::scoped_lock lock(mutex_);
    if (frames_.size() == mostFramesWaiting)
        frames_.pop_front();
    frames_.push_back(frame);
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

} // namespace Glimra
