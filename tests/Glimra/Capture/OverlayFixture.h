/*
 * Sets up an overlay capture on a fake screen and drives it through synthetic input. start()
 * begins a capture and waits until its views exist, and only then do view(), window() and the
 * input helpers have something to work on. Tests step the time with clock, shape the stills and
 * windows through screen, and read what came of it from edited, card() and beeps.
 */
#pragma once

#include "FakeScreenCapture.h"
#include "Glimra/Capture/OverlayController.h"
#include "Glimra/Common/Panels/QuietPanel.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Delivery/DeliveryEvents.h"
#include "Glimra/Delivery/Receipt.h"
#include "Platform/Accessibility.h"
#include "tests/clock/ManualClock.h"
#include "tests/support/Testing.h"
#include "tests/support/Widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QWindow>

namespace Fennimor {

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of Rect.
inline void PrintTo(const Rect& rect, std::ostream* stream)
{
    *stream << rect.minX() << ", " << rect.minY() << ", " << rect.width() << " x " << rect.height();
}

} // namespace Fennimor

namespace Glimra {

/// Two grey displays with two windows on the first, and input that takes the way that real input does.
class OverlayFixture : public testing::Test {
protected:
    using Rect = Fennimor::Rect;

    OverlayFixture()
    {
        screen.displayStills = {Testing::FakeScreenCapture::greyStill({1, {0, 0, 800, 600}, 2}),
                                Testing::FakeScreenCapture::greyStill({2, {1600, 0, 400, 300}, 1.5})};
        // The two overlap from (200, 120) to (300, 250); there the first in the list is in front.
        screen.windowsOnScreen = {{7, u"Ledger"_s, u"Invoice"_s, {100, 100, 200, 150}},
                                  {8, u"Mail"_s, u"Inbox"_s, {200, 120, 300, 200}}};
        screen.frontAppName = u"Mail"_s;
        QCursor::setPos(20, 30);
        // Prefs::shared() outlives a test, so what an earlier one set is put back.
        Prefs::shared().setTool({});
        Prefs::shared().setWindowShadow(true);
        // The controller as context ends the connection with it; otherwise the shared sender could
        // later call into a dead fixture.
        QObject::connect(&DeliveryEvents::shared(), &DeliveryEvents::editRequested, &controller,
                         [this](const auto& document, const auto& item) { edited = {document, item}; });
    }

    ~OverlayFixture() override { Receipt::dismiss(); }

    void start(OverlayController::Start request = ShotMode::area)
    {
        controller.start(request);
        ASSERT_TRUE(Testing::eventually([this] { return !controller.views().isEmpty(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    }

    // Takes a place in the list, not a display's ID: view(1) is the display with ID 2.
    OverlayView& view(int display = 0) const { return *controller.views().at(display); }
    QWindow* window(int display = 0) const { return view(display).window()->windowHandle(); }

    void press(QPoint point, int display = 0) const { QTest::mousePress(window(display), Qt::LeftButton, {}, point); }
    void move(QPoint point, int display = 0) const { QTest::mouseMove(window(display), point); }
    void release(QPoint point, int display = 0) const
    {
        QTest::mouseRelease(window(display), Qt::LeftButton, {}, point);
    }

    void drag(QPoint from, QPoint to, int display = 0) const
    {
        press(from, display);
        move(to, display);
        release(to, display);
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, int display = 0) const
    {
        QTest::keyClick(window(display), key, modifiers);
    }

    /// What a held key sends: a release and a press of the same moment. Qt often fails to call them a repeat, and
    /// here never does.
    void repeat(Qt::Key key) const
    {
        constexpr quint32 anyScanCode = 100;
        // Static, so that each call is a later moment, while both events of one call share theirs.
        static quint64 time = 1'000'000;
        ++time;
        for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent event(type, key, {}, anyScanCode, 0, 0);
            event.setTimestamp(time);
            // Goes straight to the widget with the focus, which must exist, whereas key() goes
            // through a window.
            QApplication::sendEvent(QApplication::focusWidget(), &event);
        }
    }

    /// A selection with one arrow on it.
    void startWithAMark()
    {
        start();
        drag({100, 100}, {400, 300});
        drag({150, 150}, {250, 200});
        ASSERT_TRUE(view().hasMarks());
    }

    static QStringList card() { return Receipt::panel() ? Testing::labelTexts(*Receipt::panel()) : QStringList(); }

    Testing::ManualClock clock;
    Testing::FakeScreenCapture screen;
    // Declared after the screen that it is built with, so that it is destroyed before it.
    OverlayController controller{screen};
    const QSignalSpy beeps{&Platform::Accessibility::shared(), &Platform::Accessibility::beeped};
    /// What last went to the editor.
    std::optional<std::pair<Dorravan::ShotDocument, std::optional<Dorravan::HistoryItem>>> edited;
};

} // namespace Glimra
