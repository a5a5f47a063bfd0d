#pragma once

#include "Journey.h"

namespace Testing {

/// Backgrounds and windows of other programs, for pictures that look like a real desktop.
QImage gradientWallpaper(QSize size, bool dark);
/// A page of notes with a heading, four lines and a small bar chart. The size is in points; the picture has the pixels
/// of the scale.
QImage notesPage(QSize size, qreal scale = 1);
/// A list of five mails.
QImage mailPage(QSize size, qreal scale = 1);

/// The desktop once nothing moves any more, so that no fade is caught halfway.
QImage settled(const TestDesktop& desktop);
/// Into the folder that PICTURES names, or the temporary folder.
void writePicture(const QImage& image, const QString& name);

} // namespace Testing
