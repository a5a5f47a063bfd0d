/*
 * Lets Qt compress the pixels of a JPEG and then rebuilds the header around them, so that the file
 * carries the wanted resolution. The same cut into header segments and compressed scans serves to
 * tell whether a file is whole and to read its resolution. The cut consists of views, so the file
 * data must outlive it.
 */
#include "Dorravan/Pictures/Jpeg.h"

#include "Dorravan/Pictures/Bytes.h"
#include "Dorravan/Pictures/Exif.h"
#include "Dorravan/Pictures/Pixels.h"
#include "Fennimor/Geometry/Rounding.h"

#include <QBuffer>
#include <QPainter>

#include <vector>

namespace Dorravan::Jpeg {
namespace {

using Bytes::bigEndian;
using Bytes::numberAt;

enum Marker : quint16 {
    startOfImage = 0xFFD8,
    endOfImage = 0xFFD9,
    startOfScan = 0xFFDA,
    jfif = 0xFFE0,
    exif = 0xFFE1,
    comment = 0xFFFE,
};
enum DensityUnit : quint8 { perInch = 1, perCentimetre = 2 };

// The lengths are spelled out because the zeros belong to the names.
constexpr QByteArrayView jfifName("JFIF\0", 5);
constexpr QByteArrayView exifName("Exif\0\0", 6);

// `contents` leaves out the marker and the length, and points into the data that was cut.
struct Segment {
    quint16 marker;
    QByteArrayView contents;
};

/// A file cut where its compressed pixels begin.
struct Layout {
    std::vector<Segment> segments;
    QByteArrayView scans;
};

// Takes the first two bytes for startOfImage without a check. The walk ends at startOfScan or
// where no marker stands.
Layout layoutOf(QByteArrayView data)
{
    constexpr int numberSize = sizeof(quint16);
    Layout layout;
    qsizetype offset = numberSize;
    while (numberAt<quint8>(data, offset) == 0xFF && numberAt<quint16>(data, offset) != startOfScan) {
        const auto marker = numberAt<quint16>(data, offset);
        if (marker == 0xFFFF) { // Padding.
            ++offset;
            continue;
        }
        // The length counts its own two bytes but not the marker. A length of 16 means 14 bytes of
        // contents from offset + 4, and the next marker at offset + 18. Even a length of 0 moves
        // the offset on, so the loop ends.
        const auto length = numberAt<quint16>(data, offset + numberSize);
        layout.segments.push_back({marker, Bytes::slice(data, offset + 2 * numberSize, length - numberSize)});
        offset += numberSize + length;
    }
    // The scans keep their startOfScan marker, so they can be appended to a new header as they
    // are.
    layout.scans = Bytes::slice(data, offset, data.size());
    return layout;
}

// The 16-bit length includes itself, so `contents` may have at most 65,533 bytes.
QByteArray segment(quint16 marker, QByteArrayView contents)
{
    return bigEndian(marker) + bigEndian<quint16>(contents.size() + sizeof(quint16)) + contents.toByteArray();
}

QByteArray resolutionSegments(const Resolution& resolution)
{
    constexpr quint16 version = 0x0102;
    constexpr quint16 noThumbnail = 0;
    const QByteArray dots = bigEndian(Fennimor::saturatingRound<quint16>(resolution.dotsPerInch));
    // JFIF holds whole dots, the same across and down: 144 per inch become the bytes 01 00 90 00
    // 90.
    const QByteArray density = bigEndian<quint8>(perInch) + dots + dots;
    return segment(jfif, jfifName.toByteArray() + bigEndian(version) + density + bigEndian(noThumbnail))
           + segment(exif, exifName.toByteArray() + Exif::write(resolution));
}

QImage flattenedOnWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    // The page has no colour space, which stands for sRGB, so the image must be converted to sRGB
    // before it is drawn here.
    QImage page(image.size(), QImage::Format_RGB32);
    if (page.isNull())
        return image;
    page.fill(Qt::white);
    // The painter is a temporary and finishes at the end of this statement, before the page is
    // returned.
    QPainter(&page).drawImage(page.rect(), image);
    return page;
}

} // namespace

bool isJpeg(QByteArrayView data)
{
    return numberAt<quint16>(data, 0) == startOfImage;
}

std::optional<QByteArray> encode(const QImage& image, const Resolution& resolution, int quality)
{
    constexpr int longestSide = 65'500;
    if (std::max(image.width(), image.height()) > longestSide)
        return std::nullopt;
    QBuffer buffer;
    if (!flattenedOnWhite(Pixels::inSRgb(image)).save(&buffer, "jpeg", quality))
        return std::nullopt;

    // Qt takes the resolution from the image, and setting it there would copy all pixels.
    const Layout layout = layoutOf(buffer.data());
    // JFIF belongs directly after startOfImage, so the new segments go ahead of Qt's.
    QByteArray file = bigEndian<quint16>(startOfImage) + resolutionSegments(resolution);
    for (const auto& [marker, contents] : layout.segments) {
        // Qt's JFIF segment would contradict the new one. The others stay, as they include the
        // tables without which the scans cannot be decoded.
        if (marker != jfif && marker != comment)
            file += segment(marker, contents);
    }
    return file.append(layout.scans);
}

bool isComplete(QByteArrayView data)
{
    // Only the scans are searched, because a thumbnail inside a header segment can have an end
    // marker of its own. In compressed data an 0xFF byte is followed by a zero, so the marker does
    // not turn up there by chance.
    return layoutOf(data).scans.contains(bigEndian<quint16>(endOfImage));
}

Resolution resolution(QByteArrayView data)
{
    Resolution result;
    // A readable Exif block wins wherever it stands: it returns at once, while a JFIF density is
    // only kept in case none follows.
    for (const auto& [marker, contents] : layoutOf(data).segments) {
        if (marker == exif && contents.startsWith(exifName)) {
            if (const auto found = Exif::read(contents.sliced(exifName.size())))
                return *found;
        } else if (marker == jfif && contents.startsWith(jfifName)) {
            // Five bytes of name and two of version come before the unit. With another unit the
            // numbers give no more than an aspect ratio, and the default stays.
            constexpr int unitOffset = 7;
            const auto unit = numberAt<quint8>(contents, unitOffset);
            const double density = numberAt<quint16>(contents, unitOffset + 1);
            if (unit == perInch || unit == perCentimetre)
                result.dotsPerInch = unit == perInch ? density : density * Resolution::centimetresPerInch;
        }
    }
    return result;
}

} // namespace Dorravan::Jpeg
