#pragma once

#include "Dorravan/Pictures/Resolution.h"

#include <QImage>

#include <optional>

/// What Qt's JPEG codec leaves to us.
namespace Dorravan::Jpeg {

bool isJpeg(QByteArrayView data);

/// Transparent areas become white. `quality` runs up to 100.
std::optional<QByteArray> encode(const QImage& image, const Resolution& resolution, int quality);

/// Qt decodes a file that was cut short, and makes up the rest.
bool isComplete(QByteArrayView data);

Resolution resolution(QByteArrayView data);

} // namespace Dorravan::Jpeg
