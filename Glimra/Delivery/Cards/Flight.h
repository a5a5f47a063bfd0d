#pragma once

#include <QImage>
#include <QObject>

namespace Glimra {

/// Flies the picture from one place on the screen to another, unless the user asked for reduced motion. The flight
/// ends by itself, or with its owner.
void flyThumbnail(const QImage& picture, const QRect& from, const QRect& to, QObject& owner);

} // namespace Glimra
