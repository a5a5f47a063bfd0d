#pragma once

#include "Dorravan/Pictures/Resolution.h"

#include <QImage>

#include <optional>

/// Our own PNG writer, many times as fast as Qt's, and what Qt's reader does not tell.
namespace Dorravan::Png {

bool isPng(QByteArrayView data);

/// `image` has 32 bits a pixel. It is read a row at a time, never copied.
std::optional<QByteArray> encode(const QImage& image, const Resolution& resolution);

/// Whether the file is as it was written and has a believable size, found without decoding it.
bool isIntact(QByteArrayView data);

Resolution resolution(QByteArrayView data);

} // namespace Dorravan::Png
