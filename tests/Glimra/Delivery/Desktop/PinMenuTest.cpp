/*
 * Checks that a pin's menu enables the lower opacities only while a compositor runs. `fadesOf`
 * sorts the menu's actions into enabled fades, disabled fades and other disabled entries, and the
 * test compares the result first without a compositor and again once one has started.
 */
#include "Glimra/Delivery/Pin.h"
#include "Platform/Screen/Compositor.h"
#include "tests/desktop/TestDesktop.h"

#include <QMenu>

using namespace Glimra;
using namespace Testing;

namespace {

/// The opacities that the menu offers, and what it says of those it does not.
struct Fades {
    QStringList offered;
    QStringList withheld;
    QStringList notes;

    bool operator==(const Fades&) const = default;
};

Fades fadesOf(Pin& pin)
{
    const std::unique_ptr<QMenu> menu(pin.menu());
    Fades fades;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->text().startsWith(u"Opacity"))
            (action->isEnabled() ? fades.offered : fades.withheld).append(action->text());
        else if (!action->isEnabled())
            fades.notes.append(action->text());
    }
    return fades;
}

TEST(PinMenu, OffersTheFadesOnlyWhileACompositorCanShowThem)
{
    TestDesktop desktop({.bus = false});
    QImage picture(200, 120, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    Pin* pin = Pin::open(picture, 1);
    const Platform::Compositor& compositor = Platform::Compositor::instance();
    ASSERT_FALSE(compositor.isRunning());
    const QString why = u"Without a compositor, pins stay opaque"_s;
    EXPECT_EQ(fadesOf(*pin), (Fades{{u"Opacity 100%"_s}, {u"Opacity 70%"_s, u"Opacity 40%"_s}, {why}}));

    desktop.setCompositor(Compositor::xcompmgr);
    // The start of the compositor may be noticed with a delay, so the second menu is read only
    // after this turns true.
    ASSERT_TRUE(eventually([&] { return compositor.isRunning(); }));
    EXPECT_EQ(fadesOf(*pin), (Fades{{u"Opacity 100%"_s, u"Opacity 70%"_s, u"Opacity 40%"_s}, {}, {}}));
    const std::unique_ptr<QMenu> menu(pin->menu());
    // The index counts separators too, which `fadesOf` skips; the opacity checked next shows that
    // it is the 70% entry.
    menu->actions().at(4)->trigger();
    EXPECT_DOUBLE_EQ(pin->opacity(), 0.7);
}

} // namespace
