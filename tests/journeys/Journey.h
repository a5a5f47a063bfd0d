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

/// A window manager and a compositor at a scale, for the journeys that must hold on every desktop.
struct Desk {
    WindowManager windowManager = WindowManager::openbox;
    Compositor compositor = Compositor::none;
    qreal scale = 1;
};

/// Each window manager with no compositor, with its own and with those that people add to it, at scale 1.
inline std::vector<Desk> everyDesk()
{
    using enum WindowManager;
    constexpr Compositor own = Compositor::windowManagers;
    return {{openbox},
            {openbox, Compositor::xcompmgr},
            {openbox, Compositor::picom},
            {icewm},
            {icewm, Compositor::picom},
            {xfwm4},
            {xfwm4, own},
            {kwin},
            {kwin, own},
            {mutter, own},
            {marco},
            {marco, own},
            {i3},
            {i3, Compositor::picom},
            {fluxbox}};
}

/// Such as "xfwm4_own_2", for the names of the cases.
inline std::string deskName(const testing::TestParamInfo<Desk>& info)
{
    const Desk& desk = info.param;
    return (nameOf(desk.windowManager) + u'_' + nameOf(desk.compositor) + u'_'
            + QString::number(desk.scale).replace(u'.', u'p'))
        .toStdString();
}

/// With one monitor of this many pixels.
inline DesktopOptions onDesk(const Desk& desk, QSize pixels)
{
    return forJourney(
        {.size = pixels, .scale = desk.scale, .windowManager = desk.windowManager, .compositor = desk.compositor});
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
inline QImage pixelsOf(const QByteArray& file, QImage::Format format = QImage::Format_RGB32)
{
    QImage image = QImage::fromData(file).convertToFormat(format);
    image.setColorSpace({});
    return image;
}

} // namespace Testing
