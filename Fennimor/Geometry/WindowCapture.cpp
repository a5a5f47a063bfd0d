/*
 * Compares frames to decide whether a window must be captured by itself, which display to use and
 * what area to take from it.
 */
#include "Fennimor/Geometry/WindowCapture.h"

namespace Fennimor::WindowCapture {

bool needsIsolation(const Rect& frame, Size filterSize, std::span<const Rect> sameAppFrames)
{
    constexpr double sizeTolerance = 1;
    if (std::abs(filterSize.width - frame.width()) > sizeTolerance
        || std::abs(filterSize.height - frame.height()) > sizeTolerance)
        return true;
    return std::ranges::any_of(sameAppFrames, [&](const Rect& other) {
        // A frame of equal size does not count, so the window's own entry in the list changes
        // nothing.
        return other.contains(frame) && (other.width() > frame.width() || other.height() > frame.height());
    });
}

std::optional<size_t> display(const Rect& rect, std::span<const Rect> among)
{
    std::optional<size_t> best;
    double largestArea = 0;
    for (size_t index = 0; index < among.size(); ++index) {
        const Rect shown = rect.intersection(among[index]);
        // On a tie the first display wins, and without any shared area there is no answer.
        if (const double area = shown.width() * shown.height(); area > largestArea) {
            largestArea = area;
            best = index;
        }
    }
    return best;
}

std::optional<Rect> sourceRect(const Rect& frame, double margin, const Rect& displayBounds)
{
    const Rect shown = frame.grownBy(margin).intersection(displayBounds);
    // A null intersection has no size, so this also covers a window off the display.
    if (shown.width() < 1 || shown.height() < 1)
        return std::nullopt;
    return shown.offsetBy(-displayBounds.topLeft());
}

} // namespace Fennimor::WindowCapture
