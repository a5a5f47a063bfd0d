/*
 * Merges what several sources say about darkness and motion into two flags. Each source fills its
 * own set of optional hints and then calls update(), which picks the first opinion in a fixed
 * order and emits changed() only if a flag differs. The portal is asked without waiting, so its
 * answers can still change the flags after construction.
 */
#include "Platform/Appearance.h"

#include "Platform/Bus/Bus.h"
#include "Platform/PerApplication.h"
#include "Platform/X11/XSettings.h"

#include <QGuiApplication>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace Platform {
namespace {

struct PortalSetting {
    QString group;
    QString key;

    bool operator==(const PortalSetting&) const = default;
};

const PortalSetting colourScheme{u"org.freedesktop.appearance"_s, u"color-scheme"_s};
const PortalSetting reducedMotion{u"org.freedesktop.appearance"_s, u"reduced-motion"_s};
// Has the opposite sense of the key above: true means that motion is wanted, so it is negated when
// it is stored.
const PortalSetting animations{u"org.gnome.desktop.interface"_s, u"enable-animations"_s};

/// The portal's 0 is "no preference", its 1 asks for dark or for less motion, and its 2 for light.
std::optional<bool> preferenceIn(const QVariant& value)
{
    // A 2 gives false, which is light for the colour scheme. A value that does not convert to a
    // number reads as 0 and so gives no opinion.
    return value.toUInt() == 0 ? std::nullopt : std::optional(value.toUInt() == 1);
}

AppearanceHints hintsIn(const X11::XSettings::Values& values)
{
    AppearanceHints hints;
    // A theme that does not say so in its name may still be dark: the palette knows.
    if (values["Net/ThemeName"].toString().contains(u"dark", Qt::CaseInsensitive))
        hints.isDark = true;
    // An absent setting must stay without an opinion. Without the check it would read as false and
    // ask for less motion.
    if (const QVariant animates = values["Gtk/EnableAnimations"]; animates.isValid())
        hints.reducesMotion = !animates.toBool();
    return hints;
}

} // namespace

Appearance::Appearance()
{
    QCoreApplication::instance()->installEventFilter(this);
    readPalette();
    watchXSettings();
    watchPortal();
}

// Defined here because the header only declares XSettings, and the unique_ptr needs the complete
// type to delete it.
Appearance::~Appearance() = default;

Appearance& Appearance::shared()
{
    return perApplication<Appearance>();
}

void Appearance::setDark(bool dark)
{
    forced_.isDark = dark;
    update();
}

void Appearance::setReducesMotion(bool reduces)
{
    forced_.reducesMotion = reduces;
    update();
}

bool Appearance::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application sees the events of its other objects too, hence the test of
    // `watched`. Returning false lets every event go on to its receiver.
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())
        readPalette();
    return false;
}

void Appearance::watchPortal()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const Bus::Interface portal{u"org.freedesktop.portal.Desktop"_s, u"/org/freedesktop/portal/desktop"_s,
                                u"org.freedesktop.portal.Settings"_s};
    // Listens before it reads, so that a change between the two is not missed.
    Bus::listen(bus, portal, u"SettingChanged"_s, this, [this](const QVariantList& arguments) {
        takePortalSetting(arguments.value(0).toString(), arguments.value(1).toString(), arguments.value(2));
    });
    for (const PortalSetting& setting : {colourScheme, reducedMotion, animations}) {
        Bus::call(bus, portal, u"Read"_s, {setting.group, setting.key}, this,
                  [this, setting](const QVariantList& results) {
                      // Runs only if the read succeeds; a portal that lacks the key leaves its
                      // hint empty and the next source decides.
                      takePortalSetting(setting.group, setting.key, results.value(0));
                  });
    }
}

void Appearance::takePortalSetting(const QString& group, const QString& key, const QVariant& value)
{
    // SettingChanged also reports settings that are not used here. They match no branch, and
    // update() then finds nothing new.
    const PortalSetting setting{group, key};
    if (setting == colourScheme)
        portal_.isDark = preferenceIn(Bus::unwrapped(value));
    else if (setting == reducedMotion)
        portal_.reducesMotion = preferenceIn(Bus::unwrapped(value));
    else if (setting == animations)
        portalExtras_.reducesMotion = !Bus::unwrapped(value).toBool();
    update();
}

void Appearance::watchXSettings()
{
    if (!X11::connection())
        return;
    xSettingsWatch_ = std::make_unique<X11::XSettings>([this](const X11::XSettings::Values& values) {
        xSettings_ = hintsIn(values);
        update();
    });
}

void Appearance::readPalette()
{
    // A palette that the program chose itself says nothing about the desktop.
    if (!QCoreApplication::testAttribute(Qt::AA_SetPalette)) {
        const QPalette palette = QGuiApplication::palette();
        // A window darker than its text means a dark appearance: a lightness of 30 under text of
        // 230 gives true.
        palette_.isDark = palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
    }
    update();
}

void Appearance::update()
{
    // The order of the list is the precedence. Each hint is searched separately, so the portal can
    // decide on darkness while XSETTINGS decides on motion.
    const auto firstOpinion = [this](std::optional<bool> AppearanceHints::* hint) {
        for (const AppearanceHints& source : {forced_, portal_, portalExtras_, xSettings_, palette_}) {
            if (const std::optional<bool> opinion = source.*hint)
                return *opinion;
        }
        // With no opinion anywhere, the appearance is light and motion stays on.
        return false;
    };
    const bool dark = firstOpinion(&AppearanceHints::isDark);
    const bool reduces = firstOpinion(&AppearanceHints::reducesMotion);
    if (dark == isDark_ && reduces == reducesMotion_)
        return;
    // Both flags are stored before the signal, so a slot never sees a new one beside an old one.
    isDark_ = dark;
    reducesMotion_ = reduces;
    emit changed();
}

} // namespace Platform
