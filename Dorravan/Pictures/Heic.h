#pragma once

#include "Dorravan/Pictures/PictureFile.h"
#include "Dorravan/Pictures/Resolution.h"

/// HEIC files, through libheif.
namespace Dorravan::Heic {

bool isHeic(QByteArrayView data);

/// `image` has 32 bits a pixel. `quality` runs up to 100.
std::optional<QByteArray> encode(const QImage& image, const Resolution& resolution, int quality);

std::optional<PictureFile::Picture> decode(QByteArrayView data);

} // namespace Dorravan::Heic
