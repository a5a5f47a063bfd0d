#pragma once

#include "tests/desktop/ForeignWindow.h"
#include "tests/program/RunningGlimra.h"

#include <QColorSpace>
#include <QRandomGenerator>

namespace Testing {

/// A desktop on which the real program can be followed: with a tray and with accessibility.
inline DesktopOptions forJourney(DesktopOptions options = {})
{
    options.tray = TrayKind::statusNotifier;
    options.accessibility = true;
    return options;
}

/// A picture in which no two places look alike, so that a shot that is one pixel off shows.
inline QImage noise(QSize size, quint32 seed = 1)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32*>(image.bits()), qsizetype(size.width()) * size.height());
    return QImage(image.constBits(), size.width(), size.height(), QImage::Format_ARGB32)
        .convertToFormat(image.format());
}

/// The pixels of a picture file, comparable with those of a screenshot.
inline QImage pixelsOf(const QByteArray& file)
{
    QImage image = QImage::fromData(file).convertToFormat(QImage::Format_RGB32);
    image.setColorSpace({});
    return image;
}

} // namespace Testing
