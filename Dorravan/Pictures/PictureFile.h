#pragma once

#include "Dorravan/ShotError.h"

#include <QImage>

#include <array>
#include <optional>

/// Pictures as file data and back. Every function may run on any thread.
namespace Dorravan::PictureFile {

enum class Format { png, jpeg, heic };

inline constexpr std::array allFormats{Format::png, Format::jpeg, Format::heic};

/// The text under which a format is stored: "png", "jpeg" or "heic".
QString rawValue(Format format);
std::optional<Format> formatFromRawValue(QStringView text);
/// "png", "jpg" or "heic".
QString fileExtension(Format format);
/// The media type, such as "image/png".
QString type(Format format);

/// A picture with its pixels per point. The image's own pixel ratio is always 1.
struct Picture {
    QImage image;
    double scale = 1;
    /// How many times shorter each side is than in the file, which held more than may be decoded at once. The scale
    /// is as much lower, so the picture keeps its size in points.
    int reduction = 1;
};

/// Records the scale as a resolution of scale x 72 dots per inch. JPEG is flattened onto white; the others keep
/// transparency. Fails with `ShotError::cannotEncode`.
Result<QByteArray> encode(const QImage& image, double scale, Format format);

/// Nothing when the data is no whole picture. A file from `encode` has exactly the scale it was written with; for any
/// other it is the resolution over 72, rounded to a whole number, and at least 1.
///
/// The picture takes at most `Pixels::mostDecodedBytes`: a larger PNG is reduced while it is read, and a larger JPEG or
/// HEIC file gives nothing.
std::optional<Picture> decode(const QByteArray& data);

/// The picture fitted into a square of `side` pixels and never enlarged; of a tall one, only its top square.
std::optional<QImage> thumbnail(const QImage& image, double side);

} // namespace Dorravan::PictureFile
