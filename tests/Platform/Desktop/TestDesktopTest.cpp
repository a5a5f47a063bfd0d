/*
 * Tries out the test desktop itself, on which other tests rest: first with a foreign window that
 * gets real key and mouse input, then with Qt controls that are found by their accessible names on
 * monitors of different scale. Whatever has to travel through the X server or the event loop is
 * awaited, not read at once.
 */
#include "tests/desktop/ForeignWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

using namespace Testing;

TEST(TestDesktop, showsForeignWindowsWhereAskedAndDeliversInputToThem)
{
    TestDesktop desktop({.compositor = Compositor::xcompmgr, .tray = TrayKind::embedded});
    ForeignWindow window(desktop, {.geometry = {200, 150, 300, 200}, .colour = Qt::red});

    EXPECT_EQ(window.geometry(), QRect(200, 150, 300, 200));
    EXPECT_TRUE(eventually([&] { return desktop.pixel({200, 150}) == Qt::red; }));
    EXPECT_EQ(desktop.pixel({5, 700}), QColor(TestDesktop::plainWallpaper));

    window.activate();
    desktop.keyboard().press("Return");
    // The window covers x from 200 to 499 and y from 150 to 349, so this point is inside it.
    desktop.mouse().click({250, 200});
    EXPECT_TRUE(eventually([&] { return window.clickCount() == 1; }));
    // The key was sent before the click, so once the click has been counted the key needs no wait
    // of its own.
    EXPECT_THAT(window.keysPressed(), testing::ElementsAre(desktop.keyboard().keycodeOf("Return")));
}

TEST(TestDesktop, findsAndWorksControlsOnMonitorsOfMixedScale)
{
    TestDesktop desktop({.monitors = {{{0, 0, 640, 480}, 1}, {{640, 0, 1000, 800}, 2}}, .accessibility = true});
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    // The second monitor's 1000 by 800 pixels are 500 by 400 points at scale 2, while its origin
    // stays at 640.
    EXPECT_EQ(QGuiApplication::screens().last()->geometry(), QRect(640, 0, 500, 400));

    QWidget window(nullptr, Qt::BypassWindowManagerHint);
    auto* box = new QCheckBox(u"Shadow"_s);
    auto* field = new QLineEdit;
    field->setAccessibleName(u"Caption"_s);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(field);
    // This is in points and on the second monitor: 160 points right of its origin, so its left
    // edge is at pixel 640 + 160 * 2 = 960.
    window.setGeometry(800, 100, 100, 80);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(eventually([&] { return window.isActiveWindow(); }));

    ASSERT_TRUE(desktop.controls().press(u"Shadow"_s, u"check box"_s));
    EXPECT_TRUE(eventually([&] { return desktop.controls().find(u"Shadow"_s)->isChecked; }));

    ASSERT_TRUE(desktop.click(u"Caption"_s));
    desktop.keyboard().type("Hi, 4+4!");
    EXPECT_TRUE(eventually([&] { return field->text() == u"Hi, 4+4!"; }));
    EXPECT_EQ(desktop.controls().textOf(*desktop.controls().find(u"Caption"_s)), u"Hi, 4+4!"_s);

    desktop.setMonitors({{{0, 0, 640, 480}}});
    EXPECT_TRUE(eventually([] { return QGuiApplication::screens().size() == 1; }));
}
