#pragma once

#include <QImage>
#include <QStringList>

namespace Testing {

/// What Chromium needs to start at once in a test, with a profile of its own, at a scale.
QStringList browserOptions(const QString& profile, double scale);

/// The rectangle of the pixels of one colour.
QRect extentOf(const QImage& screen, QRgb colour);

/// Has the browser leave its title bar and borders to the window manager, as "Use system title bar and borders" does.
/// False when the profile cannot be written.
[[nodiscard]] bool useSystemFrame(const QString& profile);

} // namespace Testing
