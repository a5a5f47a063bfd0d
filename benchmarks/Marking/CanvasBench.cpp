/*
 * Sends mouse events to a MarkCanvas and times single steps of a drag, each including the painting
 * that it causes. The yardstick is a repaint of the whole canvas while a mark of the same tool and
 * size is being drawn. Stage owns the canvas and carries out the gestures; everything up to the
 * circling or repainting happens before the timed loop. The table at the end registers the
 * benchmarks in pairs, together with the targets that compare them.
 */
#include "Glimra/Marking/Canvas/MarkCanvas.h"
#include "benchmarks/support/Screens.h"
#include "benchmarks/support/Targets.h"

#include <QApplication>
#include <QMouseEvent>

using namespace Fennimor;
using namespace Glimra;
using namespace Qt::StringLiterals;

namespace {

/// Between the scattered marks.
constexpr Point dragStart(700, 410);
constexpr Point usual(600, 400);
// An offset from the start of the drag, like the one above: the mark ends at (3500, 1910), which
// leaves room on the screen for circling 60 pixels around it.
constexpr Point huge(2800, 1500);

/// Marks of every tool, spread over the screen.
std::vector<Annotation> scatteredMarks(qint64 count)
{
    constexpr std::array tools{Tool::arrow,   Tool::frame,  Tool::text, Tool::number, Tool::hide,
                               Tool::measure, Tool::marker, Tool::pen,  Tool::oval,   Tool::line};
    std::vector<Annotation> marks;
    for (int index = 0; index < count; ++index) {
        const int column = index % 10;
        const int row = index / 10;
        // Each row starts one tool further on, so that a column does not repeat one tool: mark 10,
        // in column 0 of row 1, is a frame. A hundred marks hold ten of each tool.
        const Tool tool = tools[(column + row) % tools.size()];
        // The last of 100 boxes ends at (3585, 2050), still on the screen. Columns 1 and 2 leave x
        // from 585 to 810 free and rows 1 and 2 leave y from 370 to 460, which is where the drags
        // start.
        const Point start(60 + column * 375, 40 + row * 210);
        // The dereference requires that every tool listed above has an annotation kind.
        Annotation mark(*annotationKind(tool), start, start + Point(150, 120), MarkModel::styleFor(tool));
        if (tool == Tool::text)
            mark.text = u"Look at this"_s;
        // Runs for the pen only: 100 points in a wave 148.5 wide, between 10 and 110 below the
        // start.
        for (int step = 0; tool == Tool::pen && step < 100; ++step)
            mark.points.push_back(start + Point(step * 1.5, 60 + 50 * std::sin(step / 6.0)));
        marks.push_back(mark);
    }
    return marks;
}

/// A canvas that fills a busy 3840x2160 screen.
class Stage {
public:
    Stage(Tool tool, qint64 markCount)
        : canvas_(std::make_shared<MarkModel>(Dorravan::ShotDocument(still(), 1, {scatteredMarks(markCount)}), tool))
    {
        canvas_.resize(still().size());
        canvas_.show();
        // Handles what showing the canvas has queued, so that it does not fall into the first
        // step.
        QCoreApplication::processEvents();
    }

    // Paints at once, without waiting for the event loop as update() would.
    void repaint() { canvas_.repaint(); }

    /// Returns when the result is painted.
    void send(QEvent::Type type, Point point)
    {
        // As Qt reports them: a move names no button but has the left one held, and a release
        // names the left one but has none held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, point, button, held, {});
        QCoreApplication::sendEvent(&canvas_, &event);
        // Paints that the event only scheduled happen here. Without this they would escape the
        // timing or merge with those of later steps.
        QCoreApplication::processEvents();
    }

    // Leaves the button down at the end point, so the caller can carry on with the same drag.
    void pressAndDrag(Point from, Point by)
    {
        constexpr int steps = 20;
        send(QEvent::MouseButtonPress, from);
        for (int step = 1; step <= steps; ++step)
            send(QEvent::MouseMove, from + by * step / steps);
    }

    /// Goes round the point in steps of a few pixels.
    void dragAround(Point center, benchmark::State& state)
    {
        double angle = 0;
        for ([[maybe_unused]] const auto step : state) {
            // A tenth of a radian at radius 60 is about 6 pixels. The first step is longer, since
            // it goes from the centre to the circle.
            angle += 0.1;
            send(QEvent::MouseMove, center + Point(std::cos(angle), std::sin(angle)) * 60);
        }
    }

private:
    static const QImage& still()
    {
        static const QImage picture = Bench::Screens::busy();
        return picture;
    }

    MarkCanvas canvas_;
};

void draw(benchmark::State& state, Tool tool, Point extent)
{
    Stage stage(tool, state.range(0));
    stage.pressAndDrag(dragStart, extent);
    stage.dragAround(dragStart + extent, state);
}

void move(benchmark::State& state, Tool tool, Point extent)
{
    Stage stage(tool, state.range(0));
    stage.pressAndDrag(dragStart, extent);
    stage.send(QEvent::MouseButtonRelease, dragStart + extent);
    // Takes hold again where the finished mark begins, so the circling is a second drag and not
    // the drawing.
    stage.send(QEvent::MouseButtonPress, dragStart);
    stage.dragAround(dragStart, state);
}

/// The baseline of a step: everything repainted, in the same state of the same drag.
void repaintMidDrag(benchmark::State& state, Tool tool, Point extent)
{
    Stage stage(tool, state.range(0));
    stage.pressAndDrag(dragStart, extent);
    for ([[maybe_unused]] const auto step : state)
        stage.repaint();
}

void withAndWithoutMarks(benchmark::internal::Benchmark* run)
{
    run->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(3);
}

// The lambda runs when this constant is initialised, which registers the benchmarks. The row
// drawArrow yields drawArrow and drawArrowWhole, each with 0 and 100 marks, and two targets.
const auto targets = [] {
    const struct {
        std::string name;
        void (*drag)(benchmark::State&, Tool, Point);
        Tool tool;
        Point extent;
    } steps[] = {
        {"drawArrow", draw, Tool::arrow, usual},    {"moveArrow", move, Tool::arrow, usual},
        {"drawHugeArrow", draw, Tool::arrow, huge}, {"moveHugeFrame", move, Tool::frame, huge},
        {"drawHugeOval", draw, Tool::oval, huge},   {"drawHugeMarker", draw, Tool::marker, huge},
        {"drawHugeBox", draw, Tool::hide, huge},    {"drawHugeStroke", draw, Tool::pen, huge},
    };
    std::vector<Bench::Target> all;
    for (const auto& [name, drag, tool, extent] : steps) {
        benchmark::RegisterBenchmark(name.c_str(), drag, tool, extent)->Apply(withAndWithoutMarks);
        benchmark::RegisterBenchmark((name + "Whole").c_str(), repaintMidDrag, tool, extent)
            ->Apply(withAndWithoutMarks);
        // These must match the arguments in withAndWithoutMarks, since they are part of the
        // benchmark names.
        for (const std::string marks : {"0", "100"})
            all.emplace_back("step of " + name + " / full repaint, " + marks + " marks", name + "/" + marks,
                             name + "Whole/" + marks, Bench::atMost(0.5));
    }
    return all;
}();

} // namespace
