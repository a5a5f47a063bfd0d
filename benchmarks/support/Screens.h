#pragma once

#include <QImage>
#include <QRandomGenerator>

/// Pictures like those that people capture, the same on every run. All are `Format_RGB32`.
namespace Bench::Screens {

inline constexpr QSize fullHd(1920, 1080);
inline constexpr QSize ultraHd(3840, 2160);

/// A document with its sidebar, on flat colours. `size` is in pixels and `scale` in pixels per point.
QImage plain(QSize size = ultraHd, double scale = 2);

/// Overlapping windows of prose, code, charts and a photograph, on a wallpaper.
QImage busy(QSize size = ultraHd, double scale = 2);

/// Soft shapes, fine detail and grain all over, as a camera gives them.
QImage photo(QSize size = ultraHd);

/// Everyday words, as they might have been read from a screen.
QString prose(qsizetype length, QRandomGenerator& random);

} // namespace Bench::Screens
