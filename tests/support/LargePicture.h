#pragma once

#include <QBuffer>
#include <QImage>

namespace Testing {

/// A PNG file of a few kilobytes whose picture would take a gigabyte: 16000 pixels a side at 144 dots per inch, red
/// on the left half and white on the right.
inline QByteArray largePng()
{
    constexpr int side = 16000;
    constexpr int dotsPerMetre = 5669;
    QImage bits(side, side, QImage::Format_Mono);
    bits.setColorTable({qRgb(255, 255, 255), qRgb(220, 30, 30)});
    for (int y = 0; y < side; ++y) {
        std::memset(bits.scanLine(y), 0xff, side / 2 / 8);
        std::memset(bits.scanLine(y) + (side / 2 / 8), 0, side / 2 / 8);
    }
    bits.setDotsPerMeterX(dotsPerMetre);
    bits.setDotsPerMeterY(dotsPerMetre);
    QBuffer file;
    bits.save(&file, "png");
    return file.data();
}

} // namespace Testing
