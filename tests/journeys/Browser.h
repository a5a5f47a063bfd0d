#pragma once

#include <QImage>
#include <QStringList>

namespace Testing {

/// What Chromium needs to start at once in a test, with a profile of its own, at a scale.
QStringList browserOptions(const QString& profile, double scale);

/// The rectangle of the pixels of one colour.
QRect extentOf(const QImage& screen, QRgb colour);

} // namespace Testing
