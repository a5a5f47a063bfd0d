#pragma once

#include <QImage>

#include <vector>

namespace Dorravan {

/// The places of a grey picture that may hold a barcode: solid patches of strong edges, each with a margin.
std::vector<QRect> busyPatches(const QImage& grey);

} // namespace Dorravan
