/*
 * Checks how the program meets the services of a desktop: clipboard, settings, session,
 * accessibility and tray. Each test starts a desktop of its own, and where a bus service matters a
 * BusService stands in for it, answering calls as the test decides and sending signals by hand.
 * Most results arrive through the event loop, so the tests wait for them with eventually().
 * Several services start late or do not answer at all, because the program has to cope with
 * either.
 */
#include "Platform/Accessibility.h"
#include "Platform/Appearance.h"
#include "Platform/Clipboard.h"
#include "Platform/SessionEvents.h"
#include "Platform/Tray.h"
#include "tests/clock/ManualClock.h"
#include "tests/desktop/TestDesktop.h"

#include <QBuffer>
#include <QDBusObjectPath>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>

using namespace Platform;
using namespace Testing;

namespace {

const QString portalName = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;

QVariant boxed(const QVariant& value)
{
    // D-Bus carries a value of open type inside a variant. A reply to the portal's Read holds one
    // variant within another, so it is boxed twice.
    return QVariant::fromValue(QDBusVariant(value));
}

std::optional<QVariantList> neverAnswer(const QDBusMessage& /*call*/)
{
    // No value means no reply, so the caller is left waiting as with a service that hangs.
    return std::nullopt;
}

/// Shows a red icon with one command, as soon as it can.
struct TrayUser {
    TrayUser()
    {
        menu.addAction(u"Capture"_s, QKeySequence(u"Ctrl+Shift+4"_s), [this] { ++captures; });
        // The menu is the context of the call. The icon is made only inside it, so an empty icon
        // shows that no tray has been found yet.
        whenTrayIsThere(&menu, [this] {
            QPixmap picture(32, 32);
            picture.fill(Qt::red);
            icon.emplace(picture);
            icon->setContextMenu(&menu);
            icon->setToolTip(u"Glimra"_s);
            icon->show();
        });
    }

    // Declared before the icon, which refers to it without owning it, so that the icon is
    // destroyed first.
    QMenu menu;
    std::optional<QSystemTrayIcon> icon;
    int captures = 0;
};

} // namespace

TEST(Clipboard, servesThePngAsItIsAndATiffOfTheSameResolution)
{
    TestDesktop desktop;
    // 5669 × 0.0254 is about 144 dots an inch, twice 72.
    constexpr int doubleScaleDotsPerMetre = 5669;
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.setDotsPerMeterX(doubleScaleDotsPerMetre);
    picture.setDotsPerMeterY(doubleScaleDotsPerMetre);
    QBuffer png;
    ASSERT_TRUE(picture.save(&png, "png"));

    ASSERT_TRUE(Clipboard::shared().setPicture(png.data()));

    EXPECT_THAT(desktop.clipboardTypes(), testing::IsSupersetOf({u"image/png"_s, u"image/tiff"_s}));
    EXPECT_TRUE(desktop.clipboard(u"image/png"_s) == png.data());
    const QImage tiff = QImage::fromData(desktop.clipboard(u"image/tiff"_s), "tiff");
    EXPECT_EQ(tiff.pixelColor(199, 99), QColor(Qt::darkGreen));
    // One dot a metre of leeway allows for rounding on the way through the TIFF.
    EXPECT_NEAR(tiff.dotsPerMeterX(), doubleScaleDotsPerMetre, 1);
}

TEST(Clipboard, countsEveryCopyAndTakesTheClipboardBackWithoutAnyInput)
{
    TestDesktop desktop;
    Clipboard& clipboard = Clipboard::shared();
    ASSERT_TRUE(clipboard.setText(u"first"_s));
    const quint64 afterOurs = clipboard.changeCount();
    EXPECT_GT(afterOurs, 0U);
    EXPECT_EQ(desktop.clipboard(), "first");
    EXPECT_EQ(clipboard.changeCount(), afterOurs) << "Neither the server's echo nor a paste is a change";

    for (const char* text : {"theirs", "a third program's"}) {
        // Read before the copy is made, as the change may be noticed while the clipboard is being
        // read.
        const quint64 before = clipboard.changeCount();
        desktop.copy(text);
        EXPECT_EQ(desktop.clipboard(), text);
        EXPECT_TRUE(eventually([&] { return clipboard.changeCount() > before; })) << text;
    }

    // X11 ignores a claim that is dated before the current owner's. Others have copied since, and
    // no input has brought this program a newer time, yet its claim has to win.
    ASSERT_TRUE(clipboard.setText(u"Grüße"_s));
    EXPECT_EQ(QString::fromUtf8(desktop.clipboard()), u"Grüße"_s);
}

TEST(Appearance, followsXSettingsThatStartLaterWhileThePortalHangs)
{
    TestDesktop desktop;
    const BusService portal(desktop.bus(), portalName, portalPath, neverAnswer);
    const Appearance& appearance = Appearance::shared();
    const QSignalSpy changes(&appearance, &Appearance::changed);
    EXPECT_FALSE(appearance.isDark() || appearance.reducesMotion());

    // The colour entry comes first and means nothing to the program, which must get past it to
    // reach the entries behind it. The theme's name makes it dark, and the 0 turns animations off.
    desktop.setXSettings("A/Colour (1, 2, 3)\nNet/ThemeName \"Breeze-Dark\"\nGtk/EnableAnimations 0");
    EXPECT_TRUE(eventually([&] { return appearance.isDark() && appearance.reducesMotion(); }));
    desktop.setDark(false);
    EXPECT_TRUE(eventually([&] { return !appearance.isDark() && !appearance.reducesMotion(); }));
    // Two values changed in each of the two steps, but each step is told only once.
    EXPECT_EQ(changes.size(), 2);
}

TEST(Appearance, thePortalHoldsOverXSettingsUnlessItHasNoPreference)
{
    TestDesktop desktop({.dark = true});
    BusService portal(desktop.bus(), portalName, portalPath, [](const QDBusMessage& call) {
        // The second argument of the call is the key. Only the colour scheme gets an answer, 2,
        // which stands for light; other questions stay open.
        const bool asksForScheme = call.arguments().value(1).toString() == u"color-scheme";
        return asksForScheme ? std::optional(QVariantList{boxed(boxed(2U))}) : std::nullopt;
    });
    const auto change = [&](const QString& group, const QString& key, const QVariant& value) {
        portal.send(portalPath, u"org.freedesktop.portal.Settings.SettingChanged"_s, {group, key, boxed(value)});
    };
    const Appearance& appearance = Appearance::shared();
    // Until the portal's answer has come through the event loop, the dark XSettings count; then
    // the portal's light takes over.
    EXPECT_TRUE(appearance.isDark());
    EXPECT_TRUE(eventually([&] { return !appearance.isDark(); }));

    // 0 means no preference, so the dark XSettings count again, while the portal's word on
    // animations holds.
    change(u"org.freedesktop.appearance"_s, u"color-scheme"_s, 0U);
    change(u"org.gnome.desktop.interface"_s, u"enable-animations"_s, false);
    EXPECT_TRUE(eventually([&] { return appearance.isDark() && appearance.reducesMotion(); }));
}

TEST(SessionEvents, tellsOfLeavingButNotOfComingBackOrOfOtherSessions)
{
    using Reason = SessionEvents::Reason;
    TestDesktop desktop;
    const QString manager = u"/org/freedesktop/login1"_s;
    const QString session = manager + u"/session/_32"_s;
    // Answers each call with the same session path, which is how the program learns which session
    // is its own.
    BusService logind(desktop.bus(), u"org.freedesktop.login1"_s, manager,
                      [&](const QDBusMessage&) { return QVariantList{QVariant::fromValue(QDBusObjectPath(session))}; });
    BusService locker(desktop.bus(), u"org.gnome.ScreenSaver"_s, u"/org/gnome/ScreenSaver"_s, neverAnswer);
    const auto setActive = [&](const QString& path, bool active) {
        logind.send(path, u"org.freedesktop.DBus.Properties.PropertiesChanged"_s,
                    {u"org.freedesktop.login1.Session"_s, QVariantMap{{u"Active"_s, active}}, QStringList()});
    };
    QList<Reason> reasons;
    QObject::connect(&SessionEvents::shared(), &SessionEvents::interrupted, [&](Reason reason) { reasons << reason; });

    // Until it has learnt which session is ours.
    ASSERT_TRUE(eventually([&] {
        // Sent again on each try, since a signal that comes before the session is known has no
        // effect.
        logind.send(session, u"org.freedesktop.login1.Session.Lock"_s);
        return reasons.contains(Reason::screenLock);
    }));
    logind.send(manager, u"org.freedesktop.login1.Manager.PrepareForSleep"_s, {true});
    // D-Bus keeps the order of one sender's messages. Once the sleep signal has arrived, all the
    // repeated locks before it have too, and clearing the list leaves no stragglers.
    ASSERT_TRUE(eventually([&] { return reasons.contains(Reason::sleep); }));
    reasons.clear();

    // None of these three may be reported: waking up, our session becoming active, and another
    // session becoming inactive.
    logind.send(manager, u"org.freedesktop.login1.Manager.PrepareForSleep"_s, {false});
    setActive(session, true);
    setActive(manager + u"/session/_33"_s, false);
    setActive(session, false);
    // The false is an unlocking and must stay silent; only the true counts as a lock.
    for (const bool active : {false, true})
        locker.send(u"/org/gnome/ScreenSaver"_s, u"org.gnome.ScreenSaver.ActiveChanged"_s, {active});
    ASSERT_TRUE(eventually([&] { return reasons.contains(Reason::screenLock); }));
    desktop.run({u"xset"_s, u"s"_s, u"activate"_s});
    ASSERT_TRUE(eventually([&] { return reasons.contains(Reason::sleep); }));
    // An exact list, so a report for any of the silent signals above would show up here.
    EXPECT_THAT(reasons, testing::ElementsAre(Reason::userSwitch, Reason::screenLock, Reason::sleep));
}

TEST(Accessibility, announcementsReachTheAccessibilityBus)
{
    TestDesktop desktop({.accessibility = true});
    Accessibility::shared().announce(u"Copied"_s);
    // Follows at once on the first announcement, and must neither replace it nor overtake it.
    Accessibility::shared().announce(u"Saved"_s);
    EXPECT_TRUE(eventually([&] { return desktop.controls().announcements() == QStringList{u"Copied"_s, u"Saved"_s}; }));
}

TEST(Tray, theIconAppearsInAPanelThatStartsLater)
{
    TestDesktop desktop({.bus = false});
    const TrayUser user;
    // Gives the icon a chance to appear too early, which it must not do without a tray.
    QCoreApplication::processEvents();
    EXPECT_FALSE(user.icon);

    desktop.startTray(TrayKind::embedded);
    // The icon is tested first because the optional stays empty until the panel is found.
    EXPECT_TRUE(eventually([&] { return user.icon && desktop.pixel(user.icon->geometry().center()) == Qt::red; }));
}

TEST(Tray, theIconAndItsMenuAppearOnABusTrayThatStartsLater)
{
    TestDesktop desktop;
    const TrayUser user;
    QCoreApplication::processEvents();

    desktop.startTray(TrayKind::statusNotifier);
    const TrayHost& host = desktop.trayHost();
    ASSERT_TRUE(eventually([&] { return host.hasIcon(); }));
    EXPECT_EQ(host.icon().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(host.toolTip(), u"Glimra"_s);
    // The bus menu spells the modifier "Control", where Qt writes "Ctrl".
    EXPECT_EQ(host.openMenu().value(0).shortcut, u"Control+Shift+4"_s);
    ASSERT_TRUE(host.trigger(u"Capture"_s));
    EXPECT_TRUE(eventually([&] { return user.captures == 1; }));
}

TEST(Tray, aDesktopCountsAsHavingNoneOnlyOnceAPanelHasHadTimeToStart)
{
    TestDesktop desktop;
    ManualClock clock;
    const Tray& tray = Tray::shared();
    QSignalSpy changes(&tray, &Tray::stateChanged);
    // Stops one tick short of the grace time; the single tick further down completes it and must
    // tip the state.
    clock.advance(Tray::graceTime - Duration(1));
    EXPECT_EQ(tray.state(), Tray::State::looking);
    clock.advance(Duration(1));
    EXPECT_EQ(tray.state(), Tray::State::missing);

    // Late, but it is the user's tray all the same.
    const TrayUser user;
    desktop.startTray(TrayKind::statusNotifier);
    EXPECT_TRUE(eventually([&] { return desktop.trayHost().hasIcon(); }));
    EXPECT_EQ(tray.state(), Tray::State::present);
    // One change from looking to missing, and one from missing to present.
    EXPECT_EQ(changes.size(), 2);
}
