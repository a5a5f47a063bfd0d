#pragma once

#include <QImage>

/// The grey pictures that text and barcodes are read from. Qt's own conversions are avoided: they spread over the
/// global thread pool, at full priority.
namespace Dorravan::Grey {

/// The picture in a format that `cut` takes; most pictures have one already.
QImage readable(const QImage& picture);

/// The brightness of some rows. What is transparent becomes mid-grey, on which black and white both show.
/// Null when there is no memory for it.
QImage cut(const QImage& readable, int top, int height);

/// Some rows of a grey picture, which they share: use them only while it lives.
QImage band(const QImage& grey, int top, int height);

/// Twice as wide and as high, by cubic interpolation. Null when there is no memory for it.
QImage upscaled(const QImage& grey);

/// A part of the picture stretched to a size. What lies outside the picture is black.
QImage resampled(const QImage& grey, const QRectF& part, QSize size);

} // namespace Dorravan::Grey
