#pragma once

#include "Fennimor/Cancellation.h"

#include <QImage>
#include <QString>

#include <vector>

namespace Dorravan {

struct Code {
    QString text;
    QRect place;
};

/// The barcodes in a grey picture, dark on light or light on dark. Finding none is no failure.
std::vector<Code> collectCodes(const QImage& grey, const Fennimor::Cancellation& stop);

} // namespace Dorravan
