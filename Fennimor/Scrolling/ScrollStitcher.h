#pragma once

#include "Fennimor/Scrolling/RowStore.h"
#include "Fennimor/Scrolling/Signature.h"

#include <QColorSpace>
#include <QImage>

#include <limits>
#include <optional>

namespace Fennimor {

struct StitchMatch;

/// One frame, with 32 bits a pixel. It may wrap memory that is reused afterwards: the stitcher copies only the rows
/// that it needs, and keeps no reference.
using StitchFrame = QImage;

enum class ScrollDirection { down, up };

/// What became of a frame.
struct StitchOutcome {
    enum Kind { appended, started, unchanged, scrolledBack, lostTrack, limitReached, sizeMismatch };

    Kind kind;
    int rows; ///< How many were appended.

    constexpr StitchOutcome(Kind kind, int rows = 0)
        : kind(kind)
        , rows(rows)
    {}

    bool operator==(const StitchOutcome&) const = default;
};

/// Joins the frames of a scrolling area into one tall picture, keeping a fixed header and footer out of its middle.
class ScrollStitcher final {
public:
    /// Rows are compared in `segmentCount` strips side by side.
    ScrollStitcher(int maxHeight, int segmentCount);

    StitchOutcome add(const StitchFrame& frame);

    int maxHeight() const { return maxHeight_; }
    int segmentCount() const { return segmentCount_; }
    int width() const { return output_.width(); }
    int frameHeight() const { return frameHeight_; }
    int height() const { return output_.height(); }
    bool isEmpty() const { return height() == 0; }
    bool isFull() const { return isFull_; }
    /// Unknown until the content first moves.
    std::optional<ScrollDirection> direction() const { return direction_; }

    /// The picture so far, in the format and colour space of the first frame. Null while empty.
    QImage makeImage() const;
    /// The same, without a copy of the rows: the stitcher is left empty, as if new.
    QImage takeImage();
    /// Every n-th pixel of every n-th row, with the least n that keeps within the limits. Null while empty.
    /// It costs what its own pixels cost: a narrow capture's preview stays cheap only with a limit on its height.
    QImage previewImage(int maxWidth, int maxPreviewHeight = std::numeric_limits<int>::max()) const;
    /// The rows from top to bottom, without gaps.
    QByteArray outputBytes() const;

private:
    StitchOutcome takeFirst(const StitchFrame& frame);
    StitchOutcome tryReversing(const StitchFrame& frame, Signature signature);
    StitchOutcome append(const StitchFrame& frame, Signature signature, const StitchMatch& match);
    const QRgb* pictureRow(int y) const;
    bool isReversed() const { return direction_ == ScrollDirection::up; }

    int maxHeight_;
    int segmentCount_;
    int frameHeight_ = 0;
    bool isFull_ = false;
    std::optional<ScrollDirection> direction_;
    QImage::Format format_ = QImage::Format_Invalid;
    QColorSpace colorSpace_;
    /// Scrolling up is scrolling down with the rows in reverse order, here and in `reference_`.
    RowStore output_;
    Signature reference_; ///< Of the last frame that was accepted.
};

} // namespace Fennimor
