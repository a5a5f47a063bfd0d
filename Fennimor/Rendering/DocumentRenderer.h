#pragma once

#include "Fennimor/Marks/DocumentState.h"
#include "Fennimor/Rendering/CanvasLayout.h"

#include <QColorSpace>
#include <QDeadlineTimer>
#include <QHash>
#include <QImage>

#include <functional>
#include <memory>

class QPainter;

namespace Fennimor {

class Scene;
struct Surface;

struct RenderOptions {
    std::optional<QUuid> hiddenAnnotationID; ///< Hiding marks and spotlights are drawn all the same.
    bool showsFullImage = false; ///< Without crop and backdrop.
    /// A mark that is being dragged. Tiles of it would never be used again, so it is drawn without, which is much
    /// quicker and differs only by rounding.
    std::optional<QUuid> movingAnnotationID;

    bool operator==(const RenderOptions&) const = default;
};

/// Draws documents over one picture, which it shares and never changes.
/// It remembers what it drew last, so even its const functions are for one thread at a time.
class DocumentRenderer final {
public:
    /// `scale` is the picture's pixels per point; its own `devicePixelRatio` is ignored.
    DocumentRenderer(QImage baseImage, double scale);
    DocumentRenderer(DocumentRenderer&&) noexcept;
    DocumentRenderer& operator=(DocumentRenderer&&) noexcept;
    ~DocumentRenderer();

    /// What image marks show, by their `imageID`.
    QHash<QUuid, QImage> overlayImages;

    const QImage& baseImage() const { return baseImage_; }
    double scale() const { return scale_; }
    Size imageSize() const { return Size(baseImage_.size()) / scale_; }
    Rect imageBounds() const { return {Point(), imageSize()}; }
    QColorSpace exportColorSpace() const;

    CanvasLayout layout(const DocumentState& state, const RenderOptions& options = {}) const;

    /// Draws the canvas at the painter's origin, one point to a unit; zoom by scaling both axes alike.
    /// Only what the clip (or a widget's paint event) shows is worked on, and its pixels do not depend on the clip.
    /// The picture's corner snaps to a device pixel. It is enlarged smoothly if the painter has the hint
    /// `SmoothPixmapTransform`, else with square pixels; reducing is always smooth.
    ///
    /// Past the deadline, the drawing is left unfinished, and false returned: the marks above the last ones drawn are
    /// missing. Each call for the same document and view then goes on where the one before stopped, until the drawing
    /// is whole, and one that asks for no more than that shows it at once.
    bool draw(const DocumentState& state, QPainter& painter, const RenderOptions& options = {},
              QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever)) const;

    /// The finished picture, at `pixelsPerPoint` (by default the picture's own) times the output scale.
    /// Null when it would be absurdly large. `Format_RGB32` if an opaque picture has no backdrop, else premultiplied.
    QImage render(const DocumentState& state, std::optional<double> pixelsPerPoint = {}) const;

    /// What to repaint when the mark comes, goes or changes: all that it paints, shadow and label included, in the
    /// document's coordinates. Grow it by two device pixels for snapping and smoothing. Null if it paints nothing.
    Rect paintedRect(const Annotation& mark) const;
    /// The same for all that differs between two documents, magnifiers over a changed hiding mark included.
    Rect changedRect(const DocumentState& before, const DocumentState& after) const;

    /// "120 px" at scale 1, else "120 pt".
    QString measurementLabel(double points) const;

private:
    struct Memory;
    struct Frame;
    enum class Tiles { kept, dropped };

    const QImage& pixels() const;
    bool drawCanvas(const DocumentState& state, QPainter& painter, const RenderOptions& options, Tiles tiles,
                    QDeadlineTimer deadline) const;
    /// From the mark at `first` on, until the deadline has passed. Answers the index of the first mark not drawn.
    size_t drawMarks(const DocumentState& state, const Surface& surface, const Scene& scene,
                     const RenderOptions& options, size_t first, QDeadlineTimer deadline) const;
    bool drawInSlices(const DocumentState& state, const Surface& surface, const RenderOptions& options,
                      const std::function<void(const Surface&)>& drawScene, const Scene& scene,
                      QDeadlineTimer deadline) const;

    QImage baseImage_;
    double scale_;
    std::unique_ptr<Memory> memory_;
};

} // namespace Fennimor
