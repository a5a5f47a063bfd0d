/*
 * Drives a HeldDrag with synthetic mouse events and records what it reports. Each Dragged starts
 * with the button already pressed at (50, 50), so a test only adds moves and an ending. Widths are
 * horizontal distances from that point, negative to the left.
 */
#include "PelkoDesign/Foundation/PelkoHeldDrag.h"
#include "tests/PelkoDesign/Support/PelkoTesting.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Holds the widget together with the lists that its drag reports into.
struct Dragged {
    QWidget widget;
    std::vector<double> changes;
    std::vector<double> ends;

    Dragged()
    {
        auto* const drag = new HeldDrag(&widget, 4);
        QObject::connect(drag, &HeldDrag::changed, [this](double width) { changes.push_back(width); });
        QObject::connect(drag, &HeldDrag::ended, [this](double width) { ends.push_back(width); });
        widget.setMouseTracking(true);
        widget.show();
        send(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton);
    }
    // Members are destroyed in reverse order, so the lists go before the widget. Hiding can end a
    // drag that is still held, and has to happen while the lists exist to take the report.
    ~Dragged() { widget.hide(); }

    void send(QEvent::Type type, QPointF at, Qt::MouseButtons held)
    {
        // Qt gives a move no button of its own; what is held down travels in the separate set of
        // buttons, which is empty on release.
        QMouseEvent event(type, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
        QApplication::sendEvent(&widget, &event);
    }
    void move(QPointF to) { send(QEvent::MouseMove, to, Qt::LeftButton); }
    void release(QPointF at) { send(QEvent::MouseButtonRelease, at, {}); }
};

TEST(HeldDrag, ReportsNothingBelowItsMinimumDistance)
{
    Dragged dragged;
    // Three points are less than the minimum of 4.
    dragged.move({53, 50});
    dragged.release({53, 50});
    EXPECT_THAT(dragged.changes, IsEmpty());
    EXPECT_THAT(dragged.ends, IsEmpty());
}

TEST(HeldDrag, ReportsWidthsAndThenOneEnd)
{
    Dragged dragged;
    // Ten points downwards pass the minimum distance but give a width of 0. Once begun, even the
    // small move to -1 is reported.
    dragged.move({50, 60});
    dragged.move({49, 50});
    dragged.release({30, 50});
    // The release has already ended the drag, so hiding must not end it again.
    dragged.widget.hide();
    EXPECT_THAT(dragged.changes, ElementsAre(0, -1));
    EXPECT_THAT(dragged.ends, ElementsAre(-20));
}

TEST(HeldDrag, EndsOnceAtItsLastWidthWhenItIsCancelled)
{
    // Ways to lose a drag without a release. The third is a move with no button held, whose own
    // position must not count: the end is reported at 10, not 30.
    const std::function<void(Dragged&)> cancellations[] = {
        [](Dragged& dragged) { dragged.widget.hide(); },
        [](Dragged& dragged) { dragged.widget.setEnabled(false); },
        [](Dragged& dragged) { dragged.send(QEvent::MouseMove, {80, 50}, {}); },
        [](Dragged& dragged) {
            QEvent lost(QEvent::UngrabMouse);
            QApplication::sendEvent(&dragged.widget, &lost);
        },
    };
    for (const auto& cancel : cancellations) {
        Dragged dragged;
        dragged.move({60, 50});
        cancel(dragged);
        // After the cancellation neither moves nor the release may report anything.
        dragged.move({90, 50});
        dragged.release({90, 50});
        EXPECT_THAT(dragged.changes, ElementsAre(10));
        EXPECT_THAT(dragged.ends, ElementsAre(10));
    }
}

} // namespace
