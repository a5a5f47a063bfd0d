/*
 * Compares pictures drawn in parts, after edits or over several calls with the same picture drawn
 * in one go. `view` imitates a canvas at a given zoom and device pixel ratio, and
 * `differingPixels` tells where two results disagree. A reference usually comes from a new
 * `MarkSheet::renderer`, while the renderer under test is kept, so anything it holds on to from an
 * earlier call has to prove itself. Comparisons of whole images are exact, without a tolerance.
 */
#include "../Printing.h"
#include "MarkSheet.h"

#include <QPainter>
#include <QWidget>

namespace Fennimor {
namespace {

/// The pixels `part` of a view of the document, through a painter that is clipped to `clip`.
QImage view(const DocumentRenderer& renderer, const DocumentState& state, double zoom, double ratio, const QRect& part,
            std::optional<QRect> clip = {}, QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever),
            bool* isWhole = nullptr)
{
    // `part` is in device pixels.
    QImage image(part.size(), QImage::Format_RGB32);
    image.fill(Qt::gray);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, zoom < 2);
    // Cancels the device pixel ratio, so that the offset and the clip below count in device
    // pixels. The zoom has to follow last, or it would scale them as well.
    painter.scale(1 / ratio, 1 / ratio);
    painter.translate(-part.topLeft());
    if (clip)
        painter.setClipRect(*clip);
    painter.scale(zoom * ratio, zoom * ratio);
    // False means that the deadline cut the drawing short.
    const bool drewAll = renderer.draw(state, painter, {}, deadline);
    painter.end();
    if (isWhole)
        *isWhole = drewAll;
    return image;
}

QImage wholeView(const DocumentRenderer& renderer, const DocumentState& state)
{
    return view(renderer, state, 1, 1, {QPoint(), QSizeF(MarkSheet::size).toSize()});
}

// Gives the smallest rectangle around the differences, or a null one if there are none. Both
// images need the same size, since `b` is read at the positions of `a`.
QRect differingPixels(const QImage& a, const QImage& b)
{
    QRect bounds;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST(Repainting, APartHasThePixelsOfTheWholeAtAnyZoomAndRatio)
{
    DocumentState framed = MarkSheet::state();
    // A crop on fractions of a point puts the picture's edges between pixels.
    framed.crop = Rect(10.25, 5.5, 700.3, 480);
    framed.backdrop = Backdrop{Backdrop::presets().front(), 20, 12, 0.5};
    const std::vector<std::pair<double, double>> views{{0.05, 1}, {0.37, 1.25}, {1, 1.5}, {1, 2}, {8, 1.25}};
    for (const DocumentState& state : {MarkSheet::state(), framed}) {
        for (const auto& [zoom, ratio] : views) {
            SCOPED_TRACE(testing::Message() << zoom << " at " << ratio << (state.backdrop ? ", framed" : ""));
            const QRect canvas(QPoint(), QSizeF(MarkSheet::size * zoom * ratio).toSize());
            // Limits the view to 1500 by 1000 pixels around the middle. At zoom 8 and ratio 1.25
            // the canvas would have 7200 by 5000.
            const QRect all = canvas & QRect(canvas.center() - QPoint(750, 500), QSize(1500, 1000));
            // Takes a different share off each side, so that an offset mixed up between sides or
            // axes would show.
            const QRect part = all.adjusted(all.width() / 3, all.height() / 5, -all.width() / 7, -all.height() / 6);
            const QRect place = part.translated(-all.topLeft());
            const QImage whole = view(MarkSheet::renderer(2), state, zoom, ratio, all).copy(place);
            // Each view gets a new renderer, so the part cannot profit from what was drawn for the
            // whole. The next check reaches the same pixels through a clip instead of a smaller
            // image.
            EXPECT_TRUE(view(MarkSheet::renderer(2), state, zoom, ratio, part) == whole);
            EXPECT_TRUE(view(MarkSheet::renderer(2), state, zoom, ratio, all, part).copy(place) == whole);
        }
    }
}

TEST(Repainting, AWidgetShowsThePicturePixelForPixelWhereverItLies)
{
    struct Canvas : QWidget {
        using QWidget::QWidget;
        DocumentRenderer renderer = MarkSheet::renderer(1.25);

        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            renderer.draw(MarkSheet::state(), painter);
        }
    };
    QWidget window;
    window.resize(800, 600);
    Canvas canvas(&window);
    canvas.setGeometry(7, 13, 720, 500);

    // The window's 800 by 600 points at a ratio of 1.25.
    QImage screen(1000, 750, QImage::Format_RGB32);
    screen.setDevicePixelRatio(1.25);
    window.render(&screen);

    // Leaves out a margin of 2 pixels from the 900 by 625 of the canvas. Its corner at 7, 13 falls
    // on 8.75, 16.25 in device pixels, and the picture is expected at the nearest whole ones, 9
    // and 16.
    const QRect inside(2, 2, 896, 620);
    EXPECT_TRUE(screen.copy(inside.translated(9, 16)) == canvas.renderer.render(MarkSheet::state()).copy(inside));
}

TEST(Repainting, EachMarkStaysInsideItsRectangleAndFillsIt)
{
    const DocumentRenderer renderer = MarkSheet::renderer(1);
    const QImage bare = wholeView(renderer, {});
    for (const Annotation& mark : MarkSheet::state().annotations) {
        SCOPED_TRACE(rawValue(mark.kind).toStdString());
        const Rect painted(differingPixels(bare, wholeView(renderer, {{mark}})));
        // A mark that changed nothing would make the comparison of rectangles below meaningless.
        ASSERT_FALSE(painted.isEmpty());
        // The extra point allows for rounding at the edges. The check after it sets the opposite
        // limit: a rectangle more than 16 points too large on a side would repaint too much.
        EXPECT_TRUE(renderer.paintedRect(mark).grownBy(1).contains(painted));
        EXPECT_TRUE(painted.grownBy(16).contains(renderer.paintedRect(mark)));
    }
}

TEST(Repainting, NothingStaleShowsAfterAnEditAndTheChangedRectangleCoversIt)
{
    const auto find = [](DocumentState& state, AnnotationKind kind) -> Annotation& {
        return *std::ranges::find(state.annotations, kind, &Annotation::kind);
    };
    // The edits build on each other, since each one changes the state that the one before it left.
    const std::vector<std::function<void(DocumentState&)>> edits{
        [&](DocumentState& state) { find(state, AnnotationKind::arrow).translate({3, 2}); },
        [&](DocumentState& state) { find(state, AnnotationKind::text).text = u"Other"_s; },
        [&](DocumentState& state) { find(state, AnnotationKind::blur).style.blurRadius = 9; },
        [&](DocumentState& state) { state.annotations.erase(state.annotations.begin() + 4); },
        [&](DocumentState& state) {
            state.annotations.emplace_back(AnnotationKind::erase, Point(610, 365), Point(630, 375));
        },
        [&](DocumentState& state) {
            // The copy keeps the id of the original, so two marks with one id but different ends
            // have to be told apart.
            state.annotations.push_back(state.annotations[0]), state.annotations.back().end.y += 30;
        },
        [&](DocumentState& state) { state.spotlightOpacity = 0.5; },
    };
    const DocumentRenderer renderer = MarkSheet::renderer(2);
    DocumentState state = MarkSheet::state();
    // Draws at another zoom first and drops the result, so the renderer does not start out fresh
    // for the views that follow.
    view(renderer, state, 0.5, 1, {0, 0, 360, 250});
    QImage shown = wholeView(renderer, state);
    for (const auto& edit : edits) {
        SCOPED_TRACE(&edit - edits.data());
        const DocumentState before = state;
        edit(state);
        const Rect changed = renderer.changedRect(before, state);
        // The new view is drawn first, and `previous` then receives the one from before the edit.
        const QImage previous = std::exchange(shown, wholeView(renderer, state));
        // The kept renderer has to match one that knows nothing of earlier states, or something
        // stale was reused.
        EXPECT_TRUE(shown == wholeView(MarkSheet::renderer(2), state));
        // A changed pixel outside this rectangle would stay out of date on a canvas that repaints
        // nothing else.
        EXPECT_TRUE(changed.grownBy(1).contains(Rect(differingPixels(previous, shown))));
        // Keeps the rectangle from being needlessly wide: apart from the last edit, which changes
        // the dimming around the spotlights, each must stay within 250 points.
        EXPECT_EQ(changed.width() > 250, &edit == &edits.back());
    }
    EXPECT_TRUE(renderer.changedRect(state, state).isNull());
}

TEST(Repainting, ManyMarksDrawnOverSeveralCallsEndWithThePixelsOfOneGo)
{
    // Every kind of mark, many times over and overlapping, and then the same after an edit far down the pile.
    DocumentState many;
    for (int copy = 0; copy < 8; ++copy) {
        for (Annotation mark : MarkSheet::state().annotations) {
            mark.id = QUuid::createUuid();
            // Shifts each copy a little further, so the marks pile up over one another.
            mark.translate(Point(copy * 7, copy * 5));
            many.annotations.push_back(mark);
        }
    }
    DocumentState edited = many;
    // This mark belongs to the first copy, so nearly the whole pile lies above it.
    edited.annotations[3].translate({40, 30});
    DocumentState framed = many;
    framed.backdrop = Backdrop{Backdrop::presets().front(), 20, 12, 0.5};
    const struct {
        const char* name;
        const DocumentState& state;
        double zoom;
        double ratio;
    } cases[] = {{"at zoom 1", many, 1, 1}, {"edited", edited, 1, 1}, {"framed, zoomed", framed, 0.37, 1.25}};

    // One renderer serves all the cases, because the progress between calls is kept in it. The
    // edited document thus meets what was kept for the unedited one.
    const DocumentRenderer sliced = MarkSheet::renderer(2);
    for (const auto& [name, state, zoom, ratio] : cases) {
        SCOPED_TRACE(name);
        const QRect part(QPoint(), QSizeF(MarkSheet::size * zoom * ratio).toSize());
        const QImage whole = view(MarkSheet::renderer(2), state, zoom, ratio, part);
        // A deadline that has passed leaves room for one mark a call.
        QImage shown;
        bool isWhole = false;
        size_t calls = 0;
        // Allows one call more than there are marks, so a renderer that made no progress would
        // fail the test instead of hanging it. `shown` is a new image each time, so the last call
        // has to deliver the complete picture.
        while (!isWhole && calls++ <= state.annotations.size())
            shown = view(sliced, state, zoom, ratio, part, {}, QDeadlineTimer(0), &isWhole);
        // Proves that the work really was split up.
        EXPECT_GT(calls, 1);
        EXPECT_TRUE(isWhole);
        EXPECT_TRUE(shown == whole);
        // Once whole, it is shown at once.
        EXPECT_TRUE(view(sliced, state, zoom, ratio, part, {}, QDeadlineTimer(0), &isWhole) == whole);
        EXPECT_TRUE(isWhole);
    }

    // Their tiles are made on several threads, and have the pixels of those that a finished picture makes one by one.
    const DocumentRenderer plain = MarkSheet::renderer(1);
    QImage finished = plain.render(many);
    // The image from `view` was given no colour space, so the finished one drops its own before
    // the two are compared.
    finished.setColorSpace({});
    EXPECT_TRUE(view(plain, many, 1, 1, finished.rect()) == finished);
}

} // namespace
} // namespace Fennimor
