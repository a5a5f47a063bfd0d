/*
 * Supplies what journeys need to drive Chromium: a command line and preferences that meet in one
 * profile folder, and a search for a page's coloured parts in a screenshot.
 */
#include "Browser.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace Testing {

QStringList browserOptions(const QString& profile, double scale)
{
    QStringList options{u"--no-first-run"_s,
                        u"--disable-background-networking"_s,
                        u"--disable-component-update"_s,
                        u"--disable-sync"_s,
                        u"--disable-quic"_s,
                        u"--user-data-dir="_s + profile,
                        u"--force-device-scale-factor="_s + QString::number(scale)};
    // It refuses to run as root inside its sandbox; users are not root. The other keeps it from saying so in a bar.
    if (geteuid() == 0)
        options << u"--no-sandbox"_s << u"--test-type"_s;
    return options;
}

QRect extentOf(const QImage& screen, QRgb colour)
{
    // Stays null without a match; matches at (3, 5) and (10, 7) alone give 8 × 3 pixels from (3,
    // 5).
    QRect extent;
    for (int y = 0; y < screen.height(); ++y) {
        // The cast needs an image of 32 bits per pixel.
        const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            // The pixel's alpha is overridden, so `colour` must be opaque, as `qRgb` makes it, or
            // nothing matches.
            if ((row[x] | 0xff000000) == colour)
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

bool useSystemFrame(const QString& profile)
{
    const QString folder = profile + u"/Default"_s;
    QFile preferences(folder + u"/Preferences"_s);
    // Opening truncates: preferences already in the profile are lost.
    return QDir().mkpath(folder) && preferences.open(QIODevice::WriteOnly)
           && preferences.write(R"({"browser": {"custom_chrome_frame": false}})") > 0;
}

} // namespace Testing
