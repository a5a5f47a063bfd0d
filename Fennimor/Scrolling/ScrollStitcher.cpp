/*
 * Grows one tall picture out of successive frames: verifyShift() tells how far the content moved
 * since the last accepted frame, and append() then replaces the rows near the end and adds the new
 * ones. Everything is handled as a downward scroll. Once the direction is up, the stored rows and
 * all signatures are held in reverse order, and pictureRow() turns them back for output. The
 * reference signature changes only along with the output, so a frame reported as unchanged does
 * not become the new reference.
 */
#include "Fennimor/Scrolling/ScrollStitcher.h"

#include "Fennimor/Pixels/NativePixels.h"
#include "Fennimor/Scrolling/ShiftSearch.h"

namespace Fennimor {
namespace {

/// So many rows above the footer are written again from each new frame: what floats there leaves no trail.
constexpr int tallestSeam = 160;

// Exact for lengths from 1 on: 10 by 4 gives 9 / 4 + 1 = 3. Nothing is added to the divisor, so
// the largest int, the default height limit of a preview, cannot overflow.
int dividedRoundingUp(int length, int divisor)
{
    return (length - 1) / divisor + 1;
}

} // namespace

ScrollStitcher::ScrollStitcher(int maxHeight, int segmentCount)
    : maxHeight_(std::max(maxHeight, 1))
    , segmentCount_(std::max(segmentCount, 1))
{}

StitchOutcome ScrollStitcher::add(const StitchFrame& frame)
{
    if (isFull_)
        return StitchOutcome::limitReached;
    if (frame.depth() != 32)
        return StitchOutcome::sizeMismatch;
    if (isEmpty())
        return takeFirst(frame);
    if (frame.size() != QSize(width(), frameHeight_))
        return StitchOutcome::sizeMismatch;

    Signature signature(frame, segmentCount_);
    if (isReversed())
        signature.flipRows();
    const auto verdict = verifyShift(reference_, signature);
    const auto* match = std::get_if<StitchMatch>(&verdict);
    if (!match)
        return std::get<StitchOutcome>(verdict);
    // A negative shift means that the new rows came in at the other end. That can settle the
    // direction only while none is known.
    if (match->shift < 0)
        return direction_ ? StitchOutcome::scrolledBack : tryReversing(frame, std::move(signature));
    direction_ = direction_.value_or(ScrollDirection::down);
    return append(frame, std::move(signature), *match);
}

StitchOutcome ScrollStitcher::takeFirst(const StitchFrame& frame)
{
    frameHeight_ = frame.height();
    format_ = frame.format();
    colorSpace_ = frame.colorSpace();
    reference_ = Signature(frame, segmentCount_);
    output_ = RowStore(frame.width());
    for (int y = 0; y < std::min(maxHeight_, frameHeight_); ++y)
        output_.append(pixelRow(frame, y));
    // A first frame of exactly the greatest height is not full yet; the next one that moves
    // reports the limit.
    isFull_ = frameHeight_ > maxHeight_;
    return isFull_ ? StitchOutcome::limitReached : StitchOutcome::started;
}

StitchOutcome ScrollStitcher::tryReversing(const StitchFrame& frame, Signature signature)
{
    // Set before append() runs, which picks the frame's rows by it. Only the first frame is stored
    // so far, so little has to be turned over.
    direction_ = ScrollDirection::up;
    output_.flipRows();
    reference_.flipRows();
    signature.flipRows();
    const auto verdict = verifyShift(reference_, signature);
    const auto* match = std::get_if<StitchMatch>(&verdict);
    return match && match->shift > 0 ? append(frame, std::move(signature), *match) : StitchOutcome::lostTrack;
}

StitchOutcome ScrollStitcher::append(const StitchFrame& frame, Signature signature, const StitchMatch& match)
{
    // With 100 rows, a band from 10 to 90 and a shift of 20, new rows begin at 70, the seam is 60
    // and the footer 10: 70 rows go, rows 10 to 99 come, and the picture gains 20.
    const int firstNewRow = match.bottom - match.shift;
    const int seam = std::clamp(firstNewRow - match.top, 0, tallestSeam);
    const int footer = frameHeight_ - match.bottom;
    // Must come before removeLast(), which lowers height().
    isFull_ = match.shift > maxHeight_ - height();

    output_.removeLast(footer + seam);
    for (int y = firstNewRow - seam; y < frameHeight_ && height() < maxHeight_; ++y)
        output_.append(pixelRow(frame, isReversed() ? frameHeight_ - 1 - y : y));
    reference_ = std::move(signature);
    return isFull_ ? StitchOutcome::limitReached : StitchOutcome(StitchOutcome::appended, match.shift);
}

const QRgb* ScrollStitcher::pictureRow(int y) const
{
    return output_.row(isReversed() ? height() - 1 - y : y);
}

QImage ScrollStitcher::makeImage() const
{
    return previewImage(width());
}

QImage ScrollStitcher::takeImage()
{
    if (isEmpty())
        return {};
    QImage image = output_.take(format_, isReversed());
    image.setColorSpace(colorSpace_);
    *this = ScrollStitcher(maxHeight_, segmentCount_);
    return image;
}

QImage ScrollStitcher::previewImage(int maxWidth, int maxPreviewHeight) const
{
    if (isEmpty() || maxWidth <= 0 || maxPreviewHeight <= 0)
        return {};
    // One step for both axes keeps the proportions: 1000 by 5000 within 300 by 1000 needs 4 and 5,
    // so 5 is taken and the result is 200 by 1000.
    const int step = std::max(dividedRoundingUp(width(), maxWidth), dividedRoundingUp(height(), maxPreviewHeight));
    QImage image(dividedRoundingUp(width(), step), dividedRoundingUp(height(), step), format_);
    image.setColorSpace(colorSpace_);
    const qsizetype columns = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* from = pictureRow(y * step);
        QRgb* to = writablePixelRow(image, y);
        if (step == 1) {
            std::copy_n(from, columns, to);
            continue;
        }
        for (qsizetype x = 0; x < columns; ++x)
            to[x] = from[x * step];
    }
    return image;
}

QByteArray ScrollStitcher::outputBytes() const
{
    const qsizetype rowSize = width() * qsizetype(sizeof(QRgb));
    QByteArray bytes;
    bytes.reserve(rowSize * height());
    for (int y = 0; y < height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pictureRow(y)), rowSize);
    return bytes;
}

} // namespace Fennimor
