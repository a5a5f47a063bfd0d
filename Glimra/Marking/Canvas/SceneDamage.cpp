// What has to be repainted between two scenes.

#include "Glimra/Marking/Canvas/CanvasScene.h"
#include "Glimra/Marking/Canvas/Damage.h"

using namespace Fennimor;

namespace Glimra {
namespace {

/// Whether the picture and the marks that both scenes show stay where they are, as when only the crop changes.
bool sharesGround(const CanvasScene& a, const CanvasScene& b)
{
    // The backdrop is equal in both scenes by now, so that of `a` speaks for both. Without one the
    // layout does not count, and a crop that changes it still gets the small repaint.
    return a.pictureKey == b.pictureKey && a.zoom == b.zoom && a.pictureOrigin == b.pictureOrigin
           && a.options.showsFullImage == b.options.showsFullImage && a.state.backdrop == b.state.backdrop
           && a.state.spotlightOpacity == b.state.spotlightOpacity && (a.layout == b.layout || !a.state.backdrop);
}

// Hiding a mark is an option of the scene and not part of its state, so comparing the states is
// not enough.
void addMarks(Damage& damage, const CanvasScene& before, const CanvasScene& after, const DocumentRenderer& renderer)
{
    addChangedMarks(damage, before.state, after, renderer);
    if (before.options.hiddenAnnotationID == after.options.hiddenAnnotationID)
        return;
    for (const Annotation& mark : after.state.annotations) {
        // The mark that was hidden has to appear and the one that is hidden now has to vanish.
        if (mark.id == before.options.hiddenAnnotationID || mark.id == after.options.hiddenAnnotationID)
            damage.add(after.widgetRect(renderer.paintedRect(mark)));
    }
}

void addFrame(Damage& damage, const std::optional<Rect>& before, const std::optional<Rect>& after)
{
    if (before && after) {
        damage.addMovedEdges(*before, *after, Decorations::strokeReach);
    } else if (before || after) {
        const Rect frame = before ? *before : *after;
        // A frame on one side only appears or vanishes whole. Set against itself grown by 1, none
        // of its edges stays in place, so all four count as moved.
        damage.addMovedEdges(frame, frame.grownBy(1), Decorations::strokeReach);
    }
}

/// The handles and the lines that the other decorations lack.
void addDecorations(Damage& damage, const Decorations& own, const Decorations& other)
{
    // If one handle differs, all of this scene's handles are added, and the other scene's come
    // with the second call.
    if (own.handles != other.handles) {
        for (const Point handle : own.handles)
            damage.add(Rect(handle, Size()), Decorations::handleRadius);
    }
    if (own.gapLines != other.gapLines) {
        for (const GapLine& line : own.gapLines) {
            // The ticks cross both ends, so the box takes them in: a line from (10, 50) to (40,
            // 50) with a tick of (0, 4) gives (10, 46) to (40, 54).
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
        // Handles are centred on a frame and may stand out over the shot by their radius, so the
        // margin has to take them in.
        damage.add(before.shotRect(), Decorations::handleRadius);
        damage.add(after.shotRect(), Decorations::handleRadius);
        return damage.region();
    }

    damage.addMovedEdges(before.shotRect(), after.shotRect());
    addMarks(damage, before, after, renderer);
    addFrame(damage, before.decorations.selectionFrame, after.decorations.selectionFrame);
    addFrame(damage, before.decorations.cropFrame, after.decorations.cropFrame);
    // The first call clears what only the old scene had there, the second shows what the new one
    // brings.
    addDecorations(damage, before.decorations, after.decorations);
    addDecorations(damage, after.decorations, before.decorations);
    return damage.region();
}

} // namespace Glimra
