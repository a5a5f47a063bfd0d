#pragma once

#include <QImage>

#include <array>
#include <span>
#include <vector>

namespace Fennimor {

/// The summary of a frame that all matching works on: a few numbers for each segment of each row.
class Signature {
public:
    static constexpr int cellCount = 8;

    struct Segment {
        std::array<float, cellCount> lumas{}; ///< The mean of each cell.
        float chroma = 0; ///< The mean of the whole segment.
        bool isUniform = true;
    };

    Signature() = default;
    Signature(const QImage& frame, int segments);

    int rows() const { return int(summaries_.size()) / segments_; }
    int segments() const { return segments_; }
    std::span<const Segment> row(int y) const { return {&summaries_[size_t(y) * segments_], size_t(segments_)}; }
    /// Whether the row shows anything but plain colours.
    bool isInformative(int y) const;
    /// One for each half of the segment, coarse enough to survive a little noise.
    std::array<quint64, 2> hashes(int y, int segment) const;

    /// Makes it the signature of the frame turned upside down.
    void flipRows();

private:
    int segments_ = 1;
    std::vector<Segment> summaries_;
};

} // namespace Fennimor
