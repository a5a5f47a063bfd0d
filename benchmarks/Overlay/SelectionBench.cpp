/*
 * Times the steps of dragging out or resizing a selection on a 4K overlay, against repainting the
 * whole view in the same state. Overlay starts the controller on a fake screen and leaves the
 * mouse button held in an open drag. With marks, that drag is ended first and a new one begun at
 * the selection's corner.
 */
#include "FakeScreenCapture.h"
#include "Glimra/Capture/OverlayController.h"
#include "benchmarks/support/Screens.h"
#include "benchmarks/support/Targets.h"
#include "tests/support/Testing.h"

namespace {

using namespace Glimra;

/// A 4K overlay with a large selection.
struct Overlay {
    Overlay()
    {
        screen.displayStills = {{1, QRectF({}, Bench::Screens::ultraHd), 1, Bench::Screens::busy()}};
        controller.start(ShotMode::area);
        if (!Testing::eventually([this] { return !controller.views().isEmpty(); }))
            qFatal("There is no overlay");
        view = controller.views().first();
        // The button stays down. The selection runs from (200, 200) to the corner, about 70% of
        // the screen.
        QTest::mousePress(window(), Qt::LeftButton, {}, {200, 200});
        moveTo(corner);
    }

    // Both ways of setting up leave the button held. This runs before the members are destroyed,
    // while the window still exists.
    ~Overlay() { QTest::mouseRelease(window(), Qt::LeftButton); }

    QWindow* window() const { return view->window()->windowHandle(); }

    void moveTo(QPoint point) const
    {
        QTest::mouseMove(window(), point);
        // Makes the painting part of the step.
        QCoreApplication::processEvents();
    }

    /// Marks the selection, and takes hold of its corner.
    void markAndGrip(int count) const
    {
        QTest::mouseRelease(window(), Qt::LeftButton, {}, corner);
        for (int index = 0; index < count; ++index) {
            const int row = index / 10;
            const int column = index % 10;
            // The hundredth arrow ends at (3520, 1905), still inside the selection.
            const Fennimor::Point start(300 + column * 330, 300 + row * 165);
            view->model()->add(Fennimor::Annotation(Fennimor::AnnotationKind::arrow, start,
                                                    start + Fennimor::Point(250, 120),
                                                    MarkModel::styleFor(Tool::arrow)));
        }
        QTest::mousePress(window(), Qt::LeftButton, {}, corner);
        // A first small move, so that the start of the resizing is not timed.
        moveTo(corner - QPoint(1, 1));
    }

    static constexpr QPoint corner{3600, 1950};
    // Declared before the controller, which is constructed with it and must be destroyed first.
    Testing::FakeScreenCapture screen;
    OverlayController controller{screen};
    OverlayView* view = nullptr;
};

/// The argument is the number of marks; without any, the selection is still being dragged out.
void dragStep(benchmark::State& state)
{
    const Overlay overlay;
    if (state.range() > 0)
        overlay.markAndGrip(int(state.range()));
    int step = 0;
    // The factor runs through 2 to 20 and then 1, so the pointer moves every time and stays within
    // 100x60 pixels of the corner. Forty iterations make two rounds.
    for ([[maybe_unused]] auto _ : state)
        overlay.moveTo(Overlay::corner - QPoint(5, 3) * (1 + ++step % 20));
}

void fullRepaint(benchmark::State& state)
{
    const Overlay overlay;
    if (state.range() > 0)
        overlay.markAndGrip(int(state.range()));
    for ([[maybe_unused]] auto _ : state) {
        // Only schedules the paint; processing the events carries it out within the iteration.
        overlay.view->update();
        QCoreApplication::processEvents();
    }
}

BENCHMARK(dragStep)->Arg(0)->Arg(100)->Iterations(40)->Repetitions(3);
BENCHMARK(fullRepaint)->Arg(0)->Arg(100)->Iterations(10)->Repetitions(3);

const Bench::Target dragging("Step of a selection drag / full repaint", "dragStep/0", "fullRepaint/0",
                             Bench::atMost(0.5));
const Bench::Target resizing("Step of resizing a selection with 100 marks / full repaint", "dragStep/100",
                             "fullRepaint/100", Bench::atMost(0.5));

} // namespace
