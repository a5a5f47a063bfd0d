// Drawing, moving and reshaping marks.

#include "Dorravan/Redaction.h"
#include "Fennimor/Rendering/TextLayout.h"
#include "Glimra/Marking/Canvas/Gesture.h"

using namespace Fennimor;

namespace Glimra {
namespace {

// In points on the screen.
constexpr double handleReach = 9;
constexpr double markReach = 5;
// At zoom 0.5 this is 1.5 image points, so a stroke drawn zoomed out holds fewer points for the
// same length in the image.
constexpr double penSpacing = 0.75;

/// How far the pointer must be from a counter to pull out a tail, in radii of its badge.
constexpr double tailDistance = 1.2;

/// Draws a new mark, which is the model's draft until the release.
class Making : public Gesture {
public:
    // `start_` is read before the draft is moved into the model, and keeps the press while the
    // draft's own start may change.
    Making(MarkModel& model, Annotation draft)
        : Gesture(model)
        , start_(draft.start)
    {
        model.setDraft(std::move(draft));
    }

    void update(const PointerInput& input) override
    {
        if (std::optional<Annotation> draft = model().draft()) {
            extend(*draft, input);
            model().setDraft(std::move(draft));
        }
    }

    void finish(const PointerInput& input) override
    {
        // This is the draft as the last `update` left it; the release point does not extend it. It
        // is cleared before `add`, because the scene appends the draft to the marks and would show
        // both.
        const std::optional<Annotation> draft = model().draft();
        model().setDraft(std::nullopt);
        if (draft && !draft->isDegenerate())
            model().add(*draft);
        else if (draft)
            keepGap(input);
    }

    void abort() override { model().setDraft(std::nullopt); }

private:
    void extend(Annotation& draft, const PointerInput& input) const
    {
        const Point point = input.point;
        if (isSegment(draft.kind)) {
            draft.end = input.shift ? Geometry::snapAngle(start_, point) : point;
        } else if (draft.kind == AnnotationKind::pen) {
            // Needs a point to compare with, which `newMark` provides by putting the press in.
            if (draft.points.back().distance(point) >= input.onScreen(penSpacing))
                draft.points.push_back(point);
        } else if (draft.kind == AnnotationKind::counter) {
            // With a radius of 10, the tail appears beyond a distance of 12. Coming back within
            // that puts the end on the start again.
            const double radius = Annotation::counterRadius(draft.style.fontSize);
            draft.end = start_.distance(point) > tailDistance * radius ? point : draft.start;
        } else {
            // Measured from the press, since the corners can change places: a plain drag from (50,
            // 50) to (20, 30) makes the start (20, 30), and the next move must not be measured
            // from there.
            const Rect box = Geometry::dragRect(start_, point, input.shift, input.alt);
            draft.start = box.topLeft();
            draft.end = box.bottomRight();
        }
    }

    /// A click of the measure tool, the only one with a gap reading, turns that reading into a mark.
    void keepGap(const PointerInput& input)
    {
        // Read again at the release point. Where the model has no reading, the click adds nothing.
        model().updateGap(input.point);
        if (const std::optional<GapReading> gap = model().gap()) {
            const GapReading::Segment& line = input.shift ? gap->vertical : gap->horizontal;
            model().add({AnnotationKind::measure, line.from, line.to, MarkModel::styleFor(Tool::measure)});
        }
    }

    Point start_;
};

class Moving : public DocumentGesture {
public:
    Moving(MarkModel& model, Annotation mark, Point start)
        : DocumentGesture(model)
        , original_(std::move(mark))
        , start_(start)
    {}

    void update(const PointerInput& input) override
    {
        // Steps added up would not return exactly to where they began.
        Annotation mark = original_;
        mark.dragBody(input.point - start_);
        model().replace(mark);
    }

private:
    Annotation original_;
    Point start_;
};

class Shaping : public DocumentGesture {
public:
    Shaping(MarkModel& model, Annotation mark, AnnotationHandle handle)
        : DocumentGesture(model)
        , original_(std::move(mark))
        , handle_(handle)
    {}

    void update(const PointerInput& input) override
    {
        // From the mark as it was at the press: the box flips once the grip passes the far edge.
        Annotation mark = original_;
        mark.move(handle_, input.point, input.shift);
        model().replace(mark);
    }

private:
    Annotation original_;
    AnnotationHandle handle_;
};

// Searches from the back of the list, so where marks overlap the last one wins. The result is a
// copy, which stays valid when the model's list changes.
std::optional<Annotation> topmostMarkAt(const DocumentState& state, const PointerInput& press)
{
    const auto hit = std::find_if(state.annotations.rbegin(), state.annotations.rend(), [&](const Annotation& mark) {
        return mark.hitTest(press.point, press.onScreen(markReach));
    });
    return hit == state.annotations.rend() ? std::nullopt : std::optional(*hit);
}

// Null when the press opens a text for typing. With a tool other than text, the first press of a
// double click selects the mark and starts a move, and the second opens it.
std::unique_ptr<Gesture> pressOnMark(MarkModel& model, const Annotation& mark, const PointerInput& press)
{
    if (mark.kind == AnnotationKind::text && (press.isDoubleClick || model.tool() == Tool::text)) {
        model.editText(mark.id, false);
        return nullptr;
    }
    model.setSelectedID(mark.id);
    return std::make_unique<Moving>(model, mark, press.point);
}

// The tool must be one that `annotationKind` knows, as its result is used unchecked. The color
// tool returns earlier in `startMarkGesture`, and the canvas sends the crop tool to
// `startCropGesture`.
Annotation newMark(const MarkModel& model, Point point)
{
    if (model.tool() == Tool::hide)
        return Dorravan::Redaction::mark(Rect(point, Size()));

    Annotation mark(*annotationKind(model.tool()), point, point, MarkModel::styleFor(model.tool()));
    if (mark.kind == AnnotationKind::counter)
        mark.number = model.state().nextCounterNumber();
    else if (mark.kind == AnnotationKind::pen)
        mark.points = {point};
    else if (mark.kind == AnnotationKind::text) // The click is in the middle of the first line.
        mark.start.y -= TextLayout::measureBox({}, mark.style).height / 2;
    return mark;
}

std::unique_ptr<Gesture> pressOnPicture(MarkModel& model, Point point)
{
    // Read before the selection is cleared: with the text tool, a press that drops a selection
    // does only that, and the next one on the picture makes a text.
    const bool hadSelection = model.selectedID().has_value();
    model.setSelectedID(std::nullopt);
    if (model.tool() != Tool::text)
        return std::make_unique<Making>(model, newMark(model, point));
    if (!hadSelection) {
        const Annotation mark = newMark(model, point);
        // The mark goes into the model first, because the canvas looks it up by the edited ID to
        // open the text field.
        model.add(mark);
        model.editText(mark.id, true);
    }
    return nullptr;
}

} // namespace

std::unique_ptr<Gesture> startMarkGesture(MarkModel& model, const PointerInput& press)
{
    if (model.tool() == Tool::color) {
        model.pickColor(press.point, press.shift);
        return nullptr;
    }
    // The handles of the selected mark come before the search through all marks, so they can be
    // gripped even where another mark lies over them.
    if (const std::optional<Annotation> selected = model.selected()) {
        if (const auto handle = selected->handle(press.point, press.onScreen(handleReach)))
            return std::make_unique<Shaping>(model, *selected, *handle);
    }
    if (const std::optional<Annotation> mark = topmostMarkAt(model.state(), press))
        return pressOnMark(model, *mark, press);
    return pressOnPicture(model, press.point);
}

} // namespace Glimra
