#include "Dorravan/Pictures/PictureFile.h"

#include "Dorravan/Pictures/Heic.h"
#include "Dorravan/Pictures/Jpeg.h"
#include "Dorravan/Pictures/Pixels.h"
#include "Dorravan/Pictures/Png.h"
#include "Dorravan/Pictures/ReducedPng.h"
#include "Fennimor/Enumeration.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>

#include <mutex>

using namespace Qt::StringLiterals;

template <>
inline constexpr auto Fennimor::rawValues<Dorravan::PictureFile::Format> = std::array{"png", "jpeg", "heic"};

namespace Dorravan::PictureFile {
namespace {

std::optional<QByteArray> encodePixels(const QImage& image, const Resolution& resolution, Format format)
{
    constexpr int lossyQuality = 90;
    switch (format) {
    case Format::png:
        return Png::encode(image, resolution);
    case Format::jpeg:
        return Jpeg::encode(image, resolution, lossyQuality);
    case Format::heic:
        return Heic::encode(image, resolution, lossyQuality);
    }
    return std::nullopt;
}

/// How many times the picture has to be reduced, or nothing when it is beyond belief.
std::optional<int> reductionOf(const QByteArray& data, const char* format)
{
    QBuffer buffer;
    buffer.setData(data);
    const QSize size = QImageReader(&buffer, format).size();
    if (!Pixels::isSaneSize(size.width(), size.height()))
        return std::nullopt;
    return Pixels::reductionFor(size.width(), size.height());
}

std::optional<Picture> decodeWithQt(const QByteArray& data, const char* format, const Resolution& resolution)
{
    static std::once_flag limitRaised;
    std::call_once(limitRaised, QImageReader::setAllocationLimit, Pixels::mostMegabytes);

    QImage image = Pixels::inWorkingFormat(QImage::fromData(data, format));
    if (image.isNull())
        return std::nullopt;
    if (!Pixels::hasOwnColorSpace(image))
        image.setColorSpace({});
    return Picture{std::move(image), resolution.scale()};
}

std::optional<Picture> decodePng(const QByteArray& data)
{
    const std::optional<int> reduction = reductionOf(data, "png");
    if (!reduction)
        return std::nullopt;
    if (*reduction == 1)
        return decodeWithQt(data, "png", Png::resolution(data));
    std::optional<QImage> image = ReducedPng::decode(data, *reduction);
    if (!image)
        return std::nullopt;
    return Picture{*std::move(image), Png::resolution(data).scale() / *reduction, *reduction};
}

} // namespace

QString rawValue(Format format)
{
    return Fennimor::rawValue(format);
}

std::optional<Format> formatFromRawValue(QStringView text)
{
    return Fennimor::fromRawValue<Format>(text);
}

QString fileExtension(Format format)
{
    return format == Format::jpeg ? u"jpg"_s : rawValue(format);
}

QString type(Format format)
{
    return u"image/"_s + rawValue(format);
}

Result<QByteArray> encode(const QImage& image, double scale, Format format)
{
    // Files keep alpha apart from the colours, so multiplying it in first would only lose precision.
    const QImage pixels = image.format() == QImage::Format_ARGB32 ? image : Pixels::inWorkingFormat(image);
    if (pixels.isNull())
        return ShotError::cannotEncode;
    std::optional<QByteArray> data = encodePixels(pixels, Resolution::ofScale(scale), format);
    if (!data)
        return ShotError::cannotEncode;
    return std::move(*data);
}

std::optional<Picture> decode(const QByteArray& data)
{
    if (Png::isPng(data))
        return decodePng(data);
    // Its reader could shrink it by eighths, but no program of ours writes one of that size.
    if (Jpeg::isJpeg(data) && Jpeg::isComplete(data) && reductionOf(data, "jpeg") == 1)
        return decodeWithQt(data, "jpeg", Jpeg::resolution(data));
    if (Heic::isHeic(data))
        return Heic::decode(data);
    return std::nullopt;
}

std::optional<QImage> thumbnail(const QImage& image, double side)
{
    const QImage pixels = Pixels::inWorkingFormat(image);
    if (pixels.isNull())
        return std::nullopt;
    // A view of the first rows: of a long shot, the rest is never touched.
    const QImage top(pixels.constBits(), pixels.width(), std::min(pixels.width(), pixels.height()),
                     pixels.bytesPerLine(), pixels.format());

    // Multiplied before divided, so that the longer side comes out as `side` and not a hair below.
    const double width = std::min<double>(top.width(), side);
    const QSize size = QSize(int(width), int(top.height() * width / top.width())).expandedTo({1, 1});
    QImage result = size == top.size() ? top.copy() : top.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (result.isNull())
        return std::nullopt;
    result.setColorSpace(pixels.colorSpace());
    return Pixels::inSRgb(std::move(result));
}

} // namespace Dorravan::PictureFile
