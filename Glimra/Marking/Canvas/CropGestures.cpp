// Drawing, moving and resizing the crop.

#include "Glimra/Marking/Canvas/Gesture.h"

using namespace Fennimor;

namespace Glimra {
namespace {

/// In points on the screen.
constexpr double handleReach = 10;
/// In image points.
constexpr double smallestSide = 4;

// What the three crop gestures share. A subclass turns pointer input into a rectangle in update(),
// which changes the model's crop during the drag, and commit() tidies the result at the end.
class CropGesture : public DocumentGesture {
public:
    using DocumentGesture::DocumentGesture;

protected:
    Rect pictureBounds() const { return model().renderer().imageBounds(); }

    // Replaces the crop in a copy of the whole state, so the marks stay as they are. An empty
    // optional removes the crop.
    void setCrop(std::optional<Rect> crop)
    {
        DocumentState state = model().state();
        state.crop = crop;
        model().setState(std::move(state));
    }

    /// Crops to the part of the rectangle that lies on the picture, unless that is too small.
    void propose(const Rect& rect)
    {
        // A rejected rectangle leaves the last accepted crop in place. On a picture 100 wide, a
        // drag from 98 to 130 is cut to a width of 2, below the minimum of 4, and changes nothing.
        const Rect crop = rect.intersection(pictureBounds());
        if (!crop.isEmpty() && crop.width() >= smallestSide && crop.height() >= smallestSide)
            setCrop(crop);
    }

    void commit() final
    {
        // Snapping comes before the comparison, so a crop that covers the whole picture once
        // aligned is stored as no crop. The base commit comes last, when the state is final.
        const Rect aligned = model().cropRect().snapped(model().document().scale());
        setCrop(aligned == pictureBounds() ? std::nullopt : std::optional(aligned));
        DocumentGesture::commit();
    }
};

class CropNew : public CropGesture {
public:
    CropNew(MarkModel& model, Point start)
        : CropGesture(model)
        , start_(start)
    {}

    void update(const PointerInput& input) override
    {
        propose(Geometry::dragRect(start_, input.point, input.shift, false));
    }

private:
    Point start_;
};

class CropMove : public CropGesture {
public:
    CropMove(MarkModel& model, Point start)
        : CropGesture(model)
        , last_(start)
    {}

    void update(const PointerInput& input) override
    {
        // exchange() yields the previous point and stores the new one. From (10, 10) to (14, 9)
        // the step is (4, -1).
        const Point step = input.point - std::exchange(last_, input.point);
        // propose() would cut off what is pushed past the picture's edge and so shrink the crop.
        // Moving has to keep its size.
        setCrop(model().cropRect().offsetBy(step).constrained(pictureBounds()));
    }

private:
    Point last_;
};

class CropShape : public CropGesture {
public:
    CropShape(MarkModel& model, RectHandle handle)
        : CropGesture(model)
        , original_(model.cropRect())
        , handle_(handle)
    {}

    // From the crop as it was at the press: it flips once the grip passes the far edge.
    void update(const PointerInput& input) override { propose(resize(original_, handle_, input.point)); }

private:
    Rect original_;
    RectHandle handle_;
};

} // namespace

// The first handle within reach wins, not the nearest, so the order of allRectHandles decides
// where handles crowd together on a small rectangle. A distance equal to the reach counts.
std::optional<RectHandle> firstHandleNear(Point point, const Rect& rect, double reach)
{
    for (const RectHandle handle : allRectHandles) {
        if (pointIn(handle, rect).distance(point) <= reach)
            return handle;
    }
    return std::nullopt;
}

std::optional<RectHandle> cropHandleAt(const MarkModel& model, const PointerInput& press)
{
    // The reach is fixed in screen points, and the press converts it for comparison with image
    // points.
    return firstHandleNear(press.point, model.cropRect(), press.onScreen(handleReach));
}

std::unique_ptr<Gesture> startCropGesture(MarkModel& model, const PointerInput& press)
{
    // Handles are tested first because their reach extends into the crop, where the press would
    // otherwise start a move.
    if (const std::optional<RectHandle> handle = cropHandleAt(model, press))
        return std::make_unique<CropShape>(model, *handle);
    // A crop as large as the picture has no room to move, so a press inside it falls through and
    // draws a new one.
    if (const Rect crop = model.cropRect(); crop != model.renderer().imageBounds() && crop.contains(press.point))
        return std::make_unique<CropMove>(model, press.point);
    return std::make_unique<CropNew>(model, press.point);
}

} // namespace Glimra
