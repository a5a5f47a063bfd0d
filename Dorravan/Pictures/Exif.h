#pragma once

#include "Dorravan/Pictures/Resolution.h"

#include <optional>

/// The resolution in an Exif block, which JPEG and HEIC both carry. A block begins with its byte order.
namespace Dorravan::Exif {

QByteArray write(const Resolution& resolution);
std::optional<Resolution> read(QByteArrayView block);

} // namespace Dorravan::Exif
