/*
 * Turns a document into pixels, on a caller's painter through draw or as a finished image through
 * render. Both lead to drawCanvas, which lays out the canvas, draws the scene with or without its
 * backdrop, and then has drawMarks put the marks on top in order. Memory carries prepared marks,
 * tiles and an unfinished Frame from one call to the next, behind const methods. When draw runs
 * out of time it leaves a Frame, and later calls for the same document, options and view go on in
 * it through drawInSlices.
 */
#include "Fennimor/Rendering/DocumentRenderer.h"

#include "Fennimor/Pixels/NativePixels.h"
#include "Fennimor/Rendering/BackdropDrawing.h"
#include "Fennimor/Rendering/Figures/MarkFigures.h"
#include "Fennimor/Rendering/PreparedMark.h"
#include "Fennimor/Rendering/Raster/PixelGrid.h"
#include "Fennimor/Rendering/Raster/TileBatch.h"

#include <QSet>
#include <QThread>

#include <map>

namespace Fennimor {
namespace {

// Floor for the picture's scale, by which imageSize divides, and for a document's output scale. A
// NaN ends up here too, since std::max keeps its first argument when the comparison fails.
constexpr double leastScale = 0.01;

/// What the pixels of a tile depend on, besides its sheet.
struct View {
    double density = 0;
    bool enlargesSmoothly = false;
    Rect crop;

    bool operator==(const View&) const = default;
};

Rect canvasInDocument(const CanvasLayout& layout)
{
    // With the crop starting at x = 100 and the picture at x = 20 on the canvas, the offset is
    // -80, so the canvas starts at x = 80 in the document.
    return {-layout.offset(), layout.canvasSize};
}

bool fitsGrid(const CanvasLayout& layout, double density)
{
    const Rect all = canvasInDocument(layout).united(layout.cropRect).united(Rect());
    // The test for a positive density also turns down NaN.
    return density > 0 && std::max(all.width(), all.height()) * density < Surface::farthestPixel;
}

/// A stored output scale or padding must not be able to ask for gigabytes.
bool isReasonableSize(QSize output, QSize picture)
{
    constexpr qint64 pixelsAlwaysGranted = 80'000'000;
    // Widened before multiplying, so that large sides do not overflow an int. A picture of 12
    // million pixels may grow to 80 million, one of 100 million to 200 million.
    const auto area = [](QSize size) { return qint64(size.width()) * size.height(); };
    return area(output) <= std::max(pixelsAlwaysGranted, 2 * area(picture));
}

/// The marks of both lists that are not at the same place in the other, counting from either end.
std::vector<const Annotation*> differingMarks(std::span<const Annotation> before, std::span<const Annotation> after)
{
    // The common tail goes first, so that one inserted mark does not make all that follow it
    // differ. From A B C to A X B C, the tail B C is cut off, A matches A, and only X is left. The
    // pointers lead into the caller's lists and live no longer than those.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    std::vector<const Annotation*> differing;
    for (size_t index = 0; index < std::max(before.size(), after.size()); ++index) {
        if (index < before.size() && index < after.size() && before[index] == after[index])
            continue;
        for (const auto& marks : {before, after}) {
            if (index < marks.size())
                differing.push_back(&marks[index]);
        }
    }
    return differing;
}

} // namespace

/// A drawing that is made over several calls, in device pixels of the part of the surface that it covers. It is begun
/// only after a drawing of the same document ran out of time, since it costs a copy of the canvas.
struct DocumentRenderer::Frame {
    DocumentState state;
    RenderOptions options;
    View view;
    // The cacheKey of each image mark's overlay, in the order of the marks. An overlay replaced
    // under the same id leaves the state equal, and only these keys tell.
    std::vector<qint64> overlayKeys;
    QRect area; ///< Empty until it is begun.
    QImage image;
    // Index of the first mark that is not yet in the image; it equals the number of marks once the
    // drawing is whole.
    size_t nextMark = 0;

    bool shows(const DocumentState& otherState, const RenderOptions& otherOptions, const View& otherView,
               const std::vector<qint64>& otherKeys) const
    {
        return view == otherView && options == otherOptions && overlayKeys == otherKeys && state == otherState;
    }
};

/// What one drawing leaves for the next.
struct DocumentRenderer::Memory {
    QImage pixels;
    View view;
    TileCache tiles;
    std::map<QUuid, PreparedMark> marks;
    qint64 nextSerial = 0;
    std::optional<Frame> frame;

    // The reference leads into a std::map, so preparing other marks leaves it valid, but a changed
    // mark of the same id overwrites what it refers to.
    const PreparedMark& prepared(const Annotation& mark, const DocumentRenderer& renderer)
    {
        const QImage overlay = mark.imageID ? renderer.overlayImages.value(*mark.imageID) : QImage();
        if (const auto known = marks.find(mark.id); known != marks.end()) {
            if (known->second.shows(mark, overlay))
                return known->second;
            known->second.forgetTiles(tiles);
        }
        return marks.insert_or_assign(mark.id, PreparedMark(mark, renderer.scale(), overlay, nextSerial)).first->second;
    }

    void forgetMarksNotIn(const DocumentState& state)
    {
        // The count spares comparing the ids on most draws. A mark that is gone can linger while
        // the numbers allow it, which costs memory but no wrong pixels, since prepared checks what
        // it finds before using it.
        if (marks.size() <= state.annotations.size())
            return;
        std::erase_if(marks, [&](const auto& entry) {
            const bool isGone = std::ranges::count(state.annotations, entry.first, &Annotation::id) == 0;
            if (isGone)
                entry.second.forgetTiles(tiles);
            return isGone;
        });
    }

    TileCache* tilesFor(const View& newView)
    {
        // Stores the new view and compares the old one with it. The painter's translation is no
        // part of a View, so scrolling keeps the tiles, while another zoom, crop or smoothing
        // drops them all.
        if (std::exchange(view, newView) != newView)
            tiles.clear();
        return &tiles;
    }
};

DocumentRenderer::DocumentRenderer(QImage baseImage, double scale)
    : baseImage_(std::move(baseImage))
    , scale_(std::max(leastScale, scale))
    , memory_(std::make_unique<Memory>())
{}

// These are defaulted here because unique_ptr needs the complete Memory to destroy it. A renderer
// that was moved from has none, and can only be assigned to or destroyed.
DocumentRenderer::DocumentRenderer(DocumentRenderer&&) noexcept = default;
DocumentRenderer& DocumentRenderer::operator=(DocumentRenderer&&) noexcept = default;
DocumentRenderer::~DocumentRenderer() = default;

QColorSpace DocumentRenderer::exportColorSpace() const
{
    return baseImage_.colorSpace().isValid() ? baseImage_.colorSpace() : QColorSpace::SRgb;
}

CanvasLayout DocumentRenderer::layout(const DocumentState& state, const RenderOptions& options) const
{
    if (options.showsFullImage)
        return CanvasLayout::make(imageSize(), scale_, {}, {});
    return CanvasLayout::make(imageSize(), scale_, state.crop, state.backdrop);
}

const QImage& DocumentRenderer::pixels() const
{
    // Converted when first needed and kept from then on. A null picture stays null, which is why
    // callers check.
    if (memory_->pixels.isNull())
        memory_->pixels = withNativePixels(baseImage_);
    return memory_->pixels;
}

bool DocumentRenderer::draw(const DocumentState& state, QPainter& painter, const RenderOptions& options,
                            QDeadlineTimer deadline) const
{
    return drawCanvas(state, painter, options, Tiles::kept, deadline);
}

bool DocumentRenderer::drawCanvas(const DocumentState& state, QPainter& painter, const RenderOptions& options,
                                  Tiles tiles, QDeadlineTimer deadline) const
{
    const CanvasLayout placed = layout(state, options);
    const PixelGrid grid(painter, placed.offset(), scale_);
    // True means that nothing is left to do, so a canvas that cannot be drawn and a clip that
    // shows none of it answer the same. A caller that repeats until true then comes to an end.
    if (pixels().isNull() || !fitsGrid(placed, grid.density()))
        return true;
    const View view{grid.density(), painter.testRenderHint(QPainter::SmoothPixmapTransform), placed.cropRect};
    const QRect canvas = grid.snapped(canvasInDocument(placed));
    const QRegion exposed = grid.exposedRegion();
    const Surface surface{painter,
                          canvas & grid.exposedArea(),
                          view.density,
                          view.enlargesSmoothly,
                          tiles == Tiles::kept ? memory_->tilesFor(view) : nullptr,
                          &exposed};
    if (surface.area.isEmpty())
        return true;

    const Scene scene(pixels(), scale_, placed.cropRect, state);
    const QRect picture = grid.snapped(placed.cropRect);
    const auto drawScene = [&](const Surface& on) {
        if (state.backdrop && !options.showsFullImage)
            drawOnBackdrop(scene, *state.backdrop, canvas, picture, on);
        else
            scene.draw(on);
    };
    // Neither the remembered view nor the frame is touched on this path, so rendering an image
    // between two slices does not make the next slice begin anew.
    if (tiles == Tiles::dropped) {
        drawScene(surface);
        drawMarks(state, surface, scene, options, 0, QDeadlineTimer(QDeadlineTimer::Forever));
        memory_->forgetMarksNotIn(state);
        return true;
    }
    std::vector<qint64> overlayKeys;
    for (const Annotation& mark : state.annotations) {
        if (mark.imageID)
            overlayKeys.push_back(overlayImages.value(*mark.imageID).cacheKey());
    }
    std::optional<Frame>& frame = memory_->frame;
    // A frame of anything else must go before the choice below, or its old marks would show under
    // the new ones.
    if (frame && !frame->shows(state, options, view, overlayKeys))
        frame.reset();

    bool isWhole = true;
    if (frame) {
        isWhole = drawInSlices(state, surface, options, drawScene, scene, deadline);
    } else {
        drawScene(surface);
        isWhole = drawMarks(state, surface, scene, options, 0, deadline) == state.annotations.size();
        // What this drawing left out, the next ones add to a frame of their own: this one's surface may show more.
        if (!isWhole)
            frame = Frame{state, options, view, std::move(overlayKeys)};
    }
    memory_->forgetMarksNotIn(state);
    return isWhole;
}

size_t DocumentRenderer::drawMarks(const DocumentState& state, const Surface& surface, const Scene& scene,
                                   const RenderOptions& options, size_t first, QDeadlineTimer deadline) const
{
    // Enough marks at a time to keep the threads busy, and few enough that a batch ends soon after the deadline.
    static const auto batchSize = size_t(2 * std::max(1, QThread::idealThreadCount()));
    size_t index = first;
    // The deadline counts only after the first batch, so even a call that comes too late gets
    // further and repeated calls reach the end.
    while (index < state.annotations.size() && !(index > first && deadline.hasExpired())) {
        // A mark is prepared anew when another of the same id comes, so a batch ends before that.
        std::span<const Annotation> batch = std::span(state.annotations).subspan(index);
        std::vector<const PreparedMark*> prepared;
        QSet<QUuid> ids;
        TileBatch tiles;
        for (const Annotation& mark : batch.first(std::min(batchSize, batch.size()))) {
            // Marks with the ids A B A C make the batches A B and A C.
            if (ids.contains(mark.id))
                break;
            ids.insert(mark.id);
            // A hidden mark leaves a null pointer, which keeps the indexes of prepared and batch
            // in step. An unset option equals no id.
            prepared.push_back(mark.id == options.hiddenAnnotationID ? nullptr : &memory_->prepared(mark, *this));
            if (prepared.back())
                prepared.back()->addMissingTiles(surface, mark.id == options.movingAnnotationID, tiles);
        }
        // Holds at least one mark, as the first id cannot be a repeated one, so the loop always
        // moves on.
        batch = batch.first(prepared.size());
        if (surface.cache)
            tiles.makeInto(*surface.cache);
        // Tiles of the whole batch are made beforehand, but the marks are drawn one by one in the
        // document's order, because later ones cover earlier ones.
        for (size_t offset = 0; offset < batch.size(); ++offset) {
            if (prepared[offset])
                prepared[offset]->draw(surface, scene, batch[offset].id == options.movingAnnotationID);
        }
        index += batch.size();
    }
    return index;
}

bool DocumentRenderer::drawInSlices(const DocumentState& state, const Surface& surface, const RenderOptions& options,
                                    const std::function<void(const Surface&)>& drawScene, const Scene& scene,
                                    QDeadlineTimer deadline) const
{
    Frame& frame = *memory_->frame;
    // An empty area contains nothing, so a new frame begins here. A clip within the frame's area
    // goes on with it; one that reaches beyond starts over with its own area.
    const bool isBegun = frame.area.contains(surface.area);
    if (!isBegun) {
        if (frame.image.size() != surface.area.size())
            frame.image = QImage(surface.area.size(), QImage::Format_ARGB32_Premultiplied);
        // Clears the former drawing, or the uninitialised memory of a new image, to transparent.
        frame.image.fill(0);
        frame.area = surface.area;
        frame.nextMark = 0;
    }

    QPainter painter(&frame.image);
    // With an area that starts at (300, 200), that pixel of the surface lands on (0, 0) of the
    // image.
    painter.translate(-frame.area.topLeft());
    // The exposed region is not handed on: the frame has to be complete in all of its area, since
    // a later call may expose another part of it.
    const Surface onFrame{painter, frame.area, surface.density, surface.enlargesSmoothly, surface.cache};
    if (!isBegun)
        drawScene(onFrame);
    // Once nextMark has reached the end this draws nothing, and the call only copies the finished
    // image to the surface.
    frame.nextMark = drawMarks(state, onFrame, scene, options, frame.nextMark, deadline);
    // Ended before the image is handed to the Sprite, because Qt makes a deep copy of a QImage
    // that is still being painted on.
    painter.end();
    Sprite{frame.image, frame.area.topLeft()}.draw(surface.painter, surface.area);
    return frame.nextMark == state.annotations.size();
}

QImage DocumentRenderer::render(const DocumentState& state, std::optional<double> pixelsPerPoint) const
{
    const CanvasLayout placed = layout(state);
    // An output scale of 0.5 at 2 pixels per point gives a density of 1, so a canvas 800 points
    // wide becomes 800 pixels wide.
    const double density = std::max(leastScale, state.outputScale) * pixelsPerPoint.value_or(scale_);
    const QSize size(PixelGrid::pixelCount(placed.canvasSize.width, density),
                     PixelGrid::pixelCount(placed.canvasSize.height, density));
    if (pixels().isNull() || !fitsGrid(placed, density) || !isReasonableSize(size, baseImage_.size()))
        return {};
    const bool isUntouched = state.annotations.empty() && !state.backdrop && placed.cropRect == imageBounds();
    // Nothing would change, so the pixels are shared instead of drawn. Their devicePixelRatio has
    // to be 1, as the caller would get it along with them.
    if (isUntouched && density == scale_ && pixels().devicePixelRatio() == 1)
        return pixels();

    QImage output(size, state.backdrop ? QImage::Format_ARGB32_Premultiplied : pixels().format());
    // A new QImage is uninitialised, and translucent paint would blend with what happens to be
    // there.
    if (output.hasAlphaChannel())
        output.fill(0);
    output.setColorSpace(baseImage_.colorSpace());
    // A painter cannot reach beyond 32767 pixels.
    constexpr int blockSide = 1 << 14;
    // An output 40000 pixels wide is drawn in blocks of 16384, 16384 and 7232.
    for (int y = 0; y < output.height(); y += blockSide) {
        for (int x = 0; x < output.width(); x += blockSide) {
            // The block is a window into the output's own memory, with the output's bytes per
            // line, so nothing is copied back. The step of sizeof(QRgb) relies on a format of four
            // bytes per pixel.
            QImage block(output.scanLine(y) + x * sizeof(QRgb), std::min(blockSide, size.width() - x),
                         std::min(blockSide, size.height() - y), output.bytesPerLine(), output.format());
            QPainter painter(&block);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // The shift is by whole pixels, so the pixel grid lines up from one block to the next.
            painter.setTransform({density, 0, 0, density, double(-x), double(-y)});
            drawCanvas(state, painter, {}, Tiles::dropped, QDeadlineTimer(QDeadlineTimer::Forever));
        }
    }
    return output;
}

Rect DocumentRenderer::paintedRect(const Annotation& mark) const
{
    // The first spotlight dims everything else.
    if (mark.kind == AnnotationKind::spotlight)
        return imageBounds();
    if (isObscuring(mark.kind))
        return mark.rect().intersection(imageBounds());
    // Prepares the mark if it is new or changed, and leaves it in Memory for the next drawing.
    return memory_->prepared(mark, *this).extent();
}

Rect DocumentRenderer::changedRect(const DocumentState& before, const DocumentState& after) const
{
    // Any of these can alter pixels far from every mark, so both canvases and the whole picture
    // count as changed.
    if (before.crop != after.crop || before.backdrop != after.backdrop
        || before.spotlightOpacity != after.spotlightOpacity)
        return canvasInDocument(layout(before)).united(canvasInDocument(layout(after))).united(imageBounds());

    Rect changed = Rect::null();
    bool changesEffects = false;
    for (const Annotation* mark : differingMarks(before.annotations, after.annotations)) {
        changed = changed.united(paintedRect(*mark));
        changesEffects = changesEffects || isObscuring(mark->kind);
    }
    // A magnifier can show a hiding mark that lies elsewhere. Looking through the later list is
    // enough: a magnifier that only the earlier one has is among the differing marks already.
    for (const Annotation& mark : after.annotations) {
        if (changesEffects && mark.kind == AnnotationKind::magnifier)
            changed = changed.united(paintedRect(mark));
    }
    return changed;
}

QString DocumentRenderer::measurementLabel(double points) const
{
    return lengthLabel(points, scale_);
}

} // namespace Fennimor
