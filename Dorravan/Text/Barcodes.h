#pragma once

#include "Fennimor/Cancellation.h"

#include <QImage>
#include <QStringList>

namespace Dorravan {

/// What the barcodes in a grey picture say, dark on light or light on dark. Finding none is no failure.
QStringList collectCodes(const QImage& grey, const Fennimor::Cancellation& stop);

} // namespace Dorravan
