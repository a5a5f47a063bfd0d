/*
 * Rewrites environment variables that Qt and child processes read later, so it has no effect on
 * what was already read from them.
 */
#include "tests/support/PrivateHome.h"

#include <QDir>

namespace Testing {

PrivateHome::PrivateHome()
{
    const QByteArray home = QFile::encodeName(folder_.path());
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/config");
    qputenv("XDG_DATA_HOME", home + "/data");
    qputenv("XDG_CACHE_HOME", home + "/cache");
    qputenv("XDG_RUNTIME_DIR", home);
    // Nothing here makes a socket at this path, so connecting fails in place of reaching the real
    // bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home + "/no-bus");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + home + "/no-bus");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    // An inherited value of these could still change scaling, style or translations.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "SESSION_MANAGER", "LANGUAGE",
          "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_QPA_PLATFORMTHEME", "QT_IM_MODULE", "QT_STYLE_OVERRIDE"})
        qunsetenv(name);
}

} // namespace Testing
