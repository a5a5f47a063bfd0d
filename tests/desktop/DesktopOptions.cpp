/*
 * Tells what the window managers and compositors are called and which of them go together. The
 * facts about window managers stand in the table of entryOf(), which the name and the two
 * compositor flags are read from. The lookups by name go through the lists of all values and
 * compare with nameOf(), so each spelling is written only once. problem() uses the same flags to
 * turn down impossible pairs.
 */
#include "tests/desktop/DesktopOptions.h"

using namespace Qt::StringLiterals;

namespace Testing {
namespace {

struct Named {
    WindowManager windowManager;
    QString name;
    bool hasOwnCompositor = false;
    // Goes together with hasOwnCompositor: a row with this flag alone would make problem() refuse
    // every compositor.
    bool alwaysComposites = false;
};

const Named& entryOf(WindowManager windowManager)
{
    static const Named table[] = {
        {WindowManager::openbox, u"openbox"_s},
        {WindowManager::icewm, u"icewm"_s},
        {WindowManager::xfwm4, u"xfwm4"_s, true},
        {WindowManager::kwin, u"kwin"_s, true},
        {WindowManager::mutter, u"mutter"_s, true, true},
        {WindowManager::marco, u"marco"_s, true},
        {WindowManager::i3, u"i3"_s},
        {WindowManager::fluxbox, u"fluxbox"_s},
    };
    // The result of the search is used unchecked, so each enumerator needs its row in the table.
    return *std::ranges::find(table, windowManager, &Named::windowManager);
}

} // namespace

QString DesktopOptions::problem() const
{
    const QString manager = nameOf(windowManager);
    if (compositor == Compositor::windowManagers && !hasOwnCompositor(windowManager))
        return u"%1 has no compositor of its own."_s.arg(manager);
    // mutter with Compositor::none passes the check above and stops here; openbox with
    // Compositor::windowManagers already stops above.
    if (compositor != Compositor::windowManagers && alwaysComposites(windowManager))
        return u"%1 is always its own compositor, and leaves no room for another."_s.arg(manager);
    if (windowManager == WindowManager::xfwm4 && !bus)
        return u"xfwm4 reads its settings from a service on the bus."_s;
    return {};
}

QString nameOf(WindowManager windowManager)
{
    return entryOf(windowManager).name;
}

QString nameOf(Compositor compositor)
{
    switch (compositor) {
    case Compositor::none:
        return u"none"_s;
    case Compositor::xcompmgr:
        return u"xcompmgr"_s;
    case Compositor::picom:
        return u"picom"_s;
    case Compositor::windowManagers:
        return u"own"_s;
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

std::optional<WindowManager> windowManagerNamed(const QString& name)
{
    for (const WindowManager windowManager : allWindowManagers()) {
        // Compares exactly: "kwin" is found, "KWin" is not.
        if (nameOf(windowManager) == name)
            return windowManager;
    }
    return std::nullopt;
}

std::optional<Compositor> compositorNamed(const QString& name)
{
    for (const Compositor compositor : allCompositors()) {
        if (nameOf(compositor) == name)
            return compositor;
    }
    return std::nullopt;
}

QList<WindowManager> allWindowManagers()
{
    // A window manager missing from this list would still have its name, but windowManagerNamed()
    // could not find it.
    return {WindowManager::openbox, WindowManager::icewm, WindowManager::xfwm4, WindowManager::kwin,
            WindowManager::mutter,  WindowManager::marco, WindowManager::i3,    WindowManager::fluxbox};
}

QList<Compositor> allCompositors()
{
    return {Compositor::none, Compositor::xcompmgr, Compositor::picom, Compositor::windowManagers};
}

bool hasOwnCompositor(WindowManager windowManager)
{
    return entryOf(windowManager).hasOwnCompositor;
}

bool alwaysComposites(WindowManager windowManager)
{
    return entryOf(windowManager).alwaysComposites;
}

} // namespace Testing
