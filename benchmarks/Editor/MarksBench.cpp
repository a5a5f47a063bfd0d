#include "Glimra/Editor/Stage/CanvasStage.h"
#include "Glimra/Marking/Canvas/MarkCanvas.h"
#include "benchmarks/support/Screens.h"
#include "benchmarks/support/Targets.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

using namespace Glimra;
using Fennimor::Annotation;
using Fennimor::AnnotationKind;
using Fennimor::Point;

namespace {

constexpr QSize shotSize(1440, 900);
constexpr int manyArrows = 5000;

/// Arrows of every length and direction, strewn over the whole shot.
Fennimor::DocumentState arrows(int count)
{
    constexpr double shortest = 30;
    constexpr double longest = 400;
    QRandomGenerator random(7);
    Fennimor::DocumentState state;
    for (int index = 0; index < count; ++index) {
        const Point start(random.bounded(double(shotSize.width())), random.bounded(double(shotSize.height())));
        const double angle = random.bounded(2 * M_PI);
        const double length = shortest + random.bounded(longest - shortest);
        state.annotations.emplace_back(AnnotationKind::arrow, start,
                                       start + Point(std::cos(angle), std::sin(angle)) * length);
    }
    return state;
}

/// Counts the canvas's paints, so that the loop knows when drawing has settled.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

/// From a stage made for the shot to everything on screen, as the editor shows a shot that it opens. The GUI thread is
/// stalled for as long as one turn of the event loop takes: the longest of those counts, beside the whole time.
void openMarkedShot(benchmark::State& state)
{
    const auto marks = int(state.range());
    const Dorravan::ShotDocument document(Bench::Screens::busy(shotSize, 1), 1, arrows(marks));
    // The shot without marks runs first, and what it takes is the part of each opening that is not the marks'.
    static double unmarkedMilliseconds = 0;
    double longestStall = 0;
    QElapsedTimer whole;
    whole.start();
    for ([[maybe_unused]] const auto step : state) {
        // Making the model and the stage is a turn of its own.
        QElapsedTimer making;
        making.start();
        CanvasStage stage(std::make_shared<MarkModel>(document, Tool::arrow));
        stage.resize(shotSize + QSize(120, 120));
        stage.setFixedZoom(1);
        PaintCounter paints;
        stage.canvas().installEventFilter(&paints);
        stage.show();
        longestStall = std::max(longestStall, double(making.nsecsElapsed()) / 1e6);
        // Settled once a turn of the loop paints nothing more.
        for (int quietTurns = 0; quietTurns < 2;) {
            const int paintsBefore = paints.count;
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents();
            longestStall = std::max(longestStall, double(turn.nsecsElapsed()) / 1e6);
            quietTurns = paints.count > paintsBefore || paints.count == 0 ? 0 : quietTurns + 1;
        }
    }
    const double milliseconds = double(whole.nsecsElapsed()) / 1e6 / double(state.iterations());
    if (marks == 0)
        unmarkedMilliseconds = milliseconds;
    else
        state.counters["msPerThousandMarks"] = (milliseconds - unmarkedMilliseconds) / marks * 1000;
    state.counters["longestStall"] = longestStall;
}
BENCHMARK(openMarkedShot)->Arg(0)->Arg(manyArrows)->Unit(benchmark::kMillisecond)->Iterations(3);

const Bench::Target stallRatio("longest stall of the GUI thread, 5000 arrows / none",
                               "openMarkedShot/5000:longestStall", "openMarkedShot/0:longestStall", Bench::atMost(10));
const Bench::Target stall("longest stall of the GUI thread with 5000 arrows, ms", "openMarkedShot/5000:longestStall",
                          Bench::atMost(100));
const Bench::Target opening("opening a shot with 5000 arrows / without marks", "openMarkedShot/5000",
                            "openMarkedShot/0", Bench::reportOnly());
const Bench::Target perMark("time for a thousand arrows, ms", "openMarkedShot/5000:msPerThousandMarks",
                            Bench::reportOnly());

} // namespace
