// What has to be repainted between two scenes.

#include "Fennimor/Pixels/PixelRect.h"
#include "Glimra/Marking/Canvas/CanvasScene.h"

using namespace Fennimor;

namespace Glimra {
namespace {

/// Snapping and smoothing reach this far beyond a shape.
constexpr double bleed = 2;

/// Collects the parts of a widget to repaint.
class Damage {
public:
    explicit Damage(const QRect& bounds)
        : bounds_(bounds)
    {}

    const QRegion& region() const { return region_; }

    void add(const Rect& rect, double reach = 0) { region_ += pixels(rect.grownBy(reach + bleed)); }

    /// All that lies between the outlines of two rectangles, and within reach of either.
    void addBetween(const Rect& a, const Rect& b, double reach = 0)
    {
        // One more, as `pixels` rounds outwards.
        const Rect untouched = a.intersection(b).grownBy(-(reach + bleed + 1));
        const QRegion both = QRegion(pixels(a.grownBy(reach + bleed))) + pixels(b.grownBy(reach + bleed));
        region_ += both - pixels(untouched);
    }

private:
    QRect pixels(const Rect& rect) const { return PixelRect::covering(rect.intersection(bounds_)); }

    QRectF bounds_;
    QRegion region_;
};

/// Whether the picture and the marks that both scenes show stay where they are, as when only the crop changes.
bool sharesGround(const CanvasScene& a, const CanvasScene& b)
{
    const bool hasBackdrop = a.state.backdrop || b.state.backdrop;
    return a.pictureKey == b.pictureKey && a.zoom == b.zoom && a.pictureOrigin == b.pictureOrigin
           && a.options.showsFullImage == b.options.showsFullImage && (a.layout == b.layout || !hasBackdrop);
}

void addMarks(Damage& damage, const CanvasScene& before, const CanvasScene& after, const DocumentRenderer& renderer)
{
    // The edges of the shot answer for the crop.
    DocumentState earlier = before.state;
    earlier.crop = after.state.crop;
    damage.add(after.widgetRect(renderer.changedRect(earlier, after.state)));
    if (before.options.hiddenAnnotationID == after.options.hiddenAnnotationID)
        return;
    for (const Annotation& mark : after.state.annotations) {
        if (mark.id == before.options.hiddenAnnotationID || mark.id == after.options.hiddenAnnotationID)
            damage.add(after.widgetRect(renderer.paintedRect(mark)));
    }
}

/// Those of the decorations that the other ones lack.
void addDecorations(Damage& damage, const Decorations& own, const Decorations& other)
{
    if (own.selectionFrame && own.selectionFrame != other.selectionFrame)
        damage.addBetween(*own.selectionFrame, *own.selectionFrame, Decorations::strokeReach);
    if (own.handles != other.handles) {
        for (const Point handle : own.handles)
            damage.add(Rect(handle, Size()), Decorations::handleRadius);
    }
    if (own.gapLines != other.gapLines) {
        for (const GapLine& line : own.gapLines) {
            damage.add(Rect::fromCorners(line.from - line.tick, line.to + line.tick), Decorations::strokeReach);
            damage.add(line.pill);
        }
    }
}

} // namespace

QRegion sceneDamage(const CanvasScene& before, const CanvasScene& after, const DocumentRenderer& renderer,
                    const QRect& bounds)
{
    Damage damage(bounds);
    if (!sharesGround(before, after)) {
        damage.add(before.shotRect(), Decorations::handleRadius);
        damage.add(after.shotRect(), Decorations::handleRadius);
        return damage.region();
    }

    if (before.layout != after.layout)
        damage.addBetween(before.shotRect(), after.shotRect());
    addMarks(damage, before, after, renderer);
    // On shared ground either both scenes have a crop frame, or neither.
    if (before.decorations.cropFrame != after.decorations.cropFrame)
        damage.addBetween(*before.decorations.cropFrame, *after.decorations.cropFrame, Decorations::strokeReach);
    addDecorations(damage, before.decorations, after.decorations);
    addDecorations(damage, after.decorations, before.decorations);
    return damage.region();
}

} // namespace Glimra
