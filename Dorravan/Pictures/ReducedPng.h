#pragma once

#include <QImage>

#include <optional>

/// PNG files that hold more pixels than may be decoded at once, read a few rows at a time into a picture whose sides
/// are `reduction` times shorter. Each of its pixels is the mean of those it stands for.
namespace Dorravan::ReducedPng {

/// Nothing when the data is no whole picture, or is interlaced: then the rows do not come in order.
std::optional<QImage> decode(QByteArrayView data, int reduction);

} // namespace Dorravan::ReducedPng
