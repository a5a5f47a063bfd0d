/*
 * Times how DocumentRenderer paints a marked picture into a 4K image and sets limits on ratios
 * between the timings. The draw runs build a renderer in every iteration, while redraw and
 * dragStep keep one that has already painted once before the timed loop. Each run paints through
 * Screen, whose clip counts in image pixels, whereas marks are placed in document units, two
 * pixels each at zoom 1.
 */
#include "Fennimor/Pixels/PixelRect.h"
#include "Fennimor/Rendering/DocumentRenderer.h"
#include "benchmarks/support/Screens.h"
#include "benchmarks/support/Targets.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace Fennimor {
namespace {

constexpr double scale = 2;
constexpr QRect smallClip(1700, 900, 400, 400);

const QImage& picture()
{
    // Built on the first call. Screen asks for it before each timed loop, so making it is not
    // timed.
    static const QImage picture = Bench::Screens::plain();
    return picture;
}

DocumentState shadowedMarks(int count)
{
    using enum AnnotationKind;
    constexpr std::array kinds{arrow, rectangle, ellipse, line, text, counter, measure};
    // The fixed seed gives every run the same marks, and the mark dragged alone is also the first
    // among 100.
    QRandomGenerator random(1);
    DocumentState state;
    for (int index = 0; index < count; ++index) {
        // Marks end at most at 1600 + 60 + 260 = 1920 and 860 + 40 + 180 = 1080, which doubled is
        // just the 3840x2160 screen.
        const Point start(random.bounded(1600.0), random.bounded(860.0));
        const Point end = start + Point(60 + random.bounded(260.0), 40 + random.bounded(180.0));
        state.annotations.emplace_back(kinds[index % kinds.size()], start, end).text = u"Look at this"_s;
    }
    return state;
}

/// A 4K screen to draw on.
class Screen {
public:
    void draw(const DocumentRenderer& renderer, const DocumentState& state, double zoom, const QRect& clip)
    {
        QPainter painter(&pixels_);
        // Set before scaling, or the clip would be scaled along with the marks.
        painter.setClipRect(clip);
        painter.scale(scale * zoom, scale * zoom);
        renderer.draw(state, painter);
    }

private:
    // A deep copy, so that the first painting does not have to detach from the shared picture
    // inside a timed loop.
    QImage pixels_ = picture().copy();
};

/// With a new renderer each time, so that nothing is remembered.
void draw(benchmark::State& run, double zoom, QRect clip)
{
    const DocumentState state = shadowedMarks(50);
    Screen screen;
    for ([[maybe_unused]] auto iteration : run)
        screen.draw(DocumentRenderer(picture(), scale), state, zoom, clip);
}

void redraw(benchmark::State& run, QRect clip)
{
    const DocumentState state = shadowedMarks(50);
    const DocumentRenderer renderer(picture(), scale);
    Screen screen;
    screen.draw(renderer, state, 1, clip);
    for ([[maybe_unused]] auto iteration : run)
        screen.draw(renderer, state, 1, clip);
}

void dragStep(benchmark::State& run, int markCount, double zoom)
{
    DocumentState state = shadowedMarks(markCount);
    const DocumentRenderer renderer(picture(), scale);
    Screen screen;
    screen.draw(renderer, state, zoom, picture().rect());
    double step = 3.3;
    for ([[maybe_unused]] auto iteration : run) {
        const DocumentState before = state;
        // The sign flips each time: the mark goes 3.3 left, then 3.3 back, and never wanders off.
        state.annotations.front().translate({step = -step, 0});
        // From document units to pixels: at zoom 0.8 the factor is 1.6.
        screen.draw(renderer, state, zoom,
                    PixelRect::covering(renderer.changedRect(before, state).scaled(scale * zoom)));
    }
}

void briefly(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->MinTime(0.1)->Repetitions(3);
}

constexpr QRect wholeScreen(QPoint(), Bench::Screens::ultraHd);

BENCHMARK_CAPTURE(draw, whole, 1, wholeScreen)->Apply(briefly);
BENCHMARK_CAPTURE(draw, clipped, 1, smallClip)->Apply(briefly);
// At zoom 8 a unit is 16 pixels, so the clip shows only 25x25 units.
BENCHMARK_CAPTURE(draw, clippedAtZoom8, 8, smallClip)->Apply(briefly);
BENCHMARK_CAPTURE(draw, reduced, 0.37, wholeScreen)->Apply(briefly);
BENCHMARK_CAPTURE(redraw, whole, wholeScreen)->Apply(briefly);
BENCHMARK_CAPTURE(redraw, clipped, smallClip)->Apply(briefly);
BENCHMARK_CAPTURE(dragStep, alone, 1, 0.8)->Apply(briefly);
BENCHMARK_CAPTURE(dragStep, among100, 100, 0.8)->Apply(briefly);

// The clip holds about 2% of the pixels, so the limit allows ten times its share.
const Bench::Target first("50 marks: 400x400 clip / whole", "draw/clipped", "draw/whole", Bench::atMost(0.2));
const Bench::Target again("50 marks, drawn again: 400x400 clip / whole", "redraw/clipped", "redraw/whole",
                          Bench::atMost(0.2));
const Bench::Target zoomed("50 marks: 400x400 clip at zoom 8 / whole", "draw/clippedAtZoom8", "draw/whole",
                           Bench::atMost(0.2));
const Bench::Target dragged("drag step: among 100 marks / alone", "dragStep/among100", "dragStep/alone",
                            Bench::atMost(3));

} // namespace
} // namespace Fennimor
