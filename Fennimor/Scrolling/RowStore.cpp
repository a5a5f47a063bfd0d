/*
 * Collects rows of pixels in blocks of fixed height, so that growing never moves earlier rows, and
 * finally hands them over as one image. `take` leaves the store empty and ready for new rows.
 */
#include "Fennimor/Scrolling/RowStore.h"

#include <malloc.h>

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
    // Blocks outlive `removeLast`, so one is added only when all are full: at height 256 with one
    // block, but not at 255.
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
    // The middle row of an odd height stays where it is.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(address(y), address(y) + width_, address(height_ - 1 - y));
}

QImage RowStore::take(QImage::Format format, bool reversed)
{
    // Often enough that the blocks given back never add up to much, which the allocator would keep for itself.
    constexpr qsizetype bytesBetweenTrims = 64 << 20;

    QImage image(width_, height_, format);
    const int height = std::exchange(height_, 0);
    // Without an image the rows are dropped all the same.
    if (image.isNull()) {
        blocks_.clear();
        return image;
    }
    qsizetype untrimmed = 0;
    for (size_t block = 0; block < blocks_.size(); ++block) {
        const int first = int(block) * rowsPerBlock;
        for (int y = first; y < std::min(height, first + rowsPerBlock); ++y) {
            const QRgb* row = blocks_[block].get() + size_t(y - first) * width_;
            // Rows are copied as they are, so the format must have 32 bits per pixel.
            std::copy_n(row, width_, reinterpret_cast<QRgb*>(image.scanLine(reversed ? height - 1 - y : y)));
        }
        // Released once copied, so the store shrinks while the image fills.
        blocks_[block].reset();
        untrimmed += qsizetype(width_) * rowsPerBlock * qsizetype(sizeof(QRgb));
        // At width 1920 a block takes 1,966,080 bytes, so every 35th triggers a trim.
        if (untrimmed > bytesBetweenTrims) {
            malloc_trim(0);
            untrimmed = 0;
        }
    }
    blocks_.clear();
    malloc_trim(0);
    return image;
}

QRgb* RowStore::address(int y) const
{
    return blocks_[y / rowsPerBlock].get() + size_t(y % rowsPerBlock) * width_;
}

} // namespace Fennimor
