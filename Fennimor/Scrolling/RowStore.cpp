#include "Fennimor/Scrolling/RowStore.h"

#include <algorithm>

namespace Fennimor {
namespace {

constexpr int rowsPerBlock = 256;

} // namespace

RowStore::RowStore(int width)
    : width_(width)
{}

void RowStore::append(const QRgb* pixels)
{
    if (height_ == std::ssize(blocks_) * rowsPerBlock)
        blocks_.push_back(std::make_unique_for_overwrite<QRgb[]>(size_t(width_) * rowsPerBlock));
    std::copy_n(pixels, width_, address(height_++));
}

void RowStore::removeLast(int count)
{
    height_ -= std::min(count, height_);
}

void RowStore::flipRows()
{
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(address(y), address(y) + width_, address(height_ - 1 - y));
}

QRgb* RowStore::address(int y) const
{
    return blocks_[y / rowsPerBlock].get() + size_t(y % rowsPerBlock) * width_;
}

} // namespace Fennimor
