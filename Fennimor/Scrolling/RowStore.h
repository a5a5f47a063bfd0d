#pragma once

#include <QImage>

#include <memory>
#include <vector>

namespace Fennimor {

/// Rows of pixels that grow at the end without ever being moved, so that appending costs the same at any height.
class RowStore {
public:
    explicit RowStore(int width = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    const QRgb* row(int y) const { return address(y); }

    void append(const QRgb* pixels);
    /// The memory stays, for the rows that take their place.
    void removeLast(int count);
    void flipRows();
    /// Moves the rows into one picture, in reverse order if asked, and leaves the store empty. Each block is given back
    /// once it is copied, so that the rows are never held twice.
    QImage take(QImage::Format format, bool reversed);

private:
    QRgb* address(int y) const;

    int width_;
    int height_ = 0;
    std::vector<std::unique_ptr<QRgb[]>> blocks_;
};

} // namespace Fennimor
