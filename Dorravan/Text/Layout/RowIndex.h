#pragma once

#include <QRect>

#include <span>
#include <vector>

namespace Dorravan {

/// Finds the boxes that reach into a row without looking at all of them.
class RowIndex {
public:
    static constexpr int bandHeight = 8;

    void add(size_t item, const QRect& box)
    {
        bands_.resize(std::max(bands_.size(), size_t(box.bottom() / bandHeight) + 1));
        for (int band = box.top() / bandHeight; band <= box.bottom() / bandHeight; ++band)
            bands_[band].push_back(item);
    }

    /// The items in the row's band, in the order of adding.
    std::span<const size_t> near(int row) const
    {
        const size_t band = std::max(row, 0) / bandHeight;
        return band < bands_.size() ? std::span(bands_[band]) : std::span<const size_t>();
    }

private:
    std::vector<std::vector<size_t>> bands_;
};

/// The columns between two boxes; negative when they have some in common.
inline int gapBetween(const QRect& a, const QRect& b)
{
    return std::max(a.left(), b.left()) - std::min(a.right(), b.right()) - 1;
}

inline int sharedRows(const QRect& a, const QRect& b)
{
    return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
}

} // namespace Dorravan
