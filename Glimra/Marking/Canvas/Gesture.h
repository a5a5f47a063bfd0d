#pragma once

#include "Glimra/Marking/Model/MarkModel.h"

#include <memory>

namespace Glimra {

/// A mouse event, as a gesture needs it.
struct PointerInput {
    Fennimor::Point point; ///< In image points.
    double zoom = 1;
    bool shift = false;
    bool alt = false;
    bool isDoubleClick = false;

    /// A length that is fixed on the screen, in image points.
    double onScreen(double length) const { return length / zoom; }
};

/// A drag, from the press that makes it to its `finish` or `abort`.
class Gesture {
public:
    explicit Gesture(MarkModel& model)
        : model_(model)
    {}
    virtual ~Gesture() = default;
    Q_DISABLE_COPY_MOVE(Gesture)

    virtual void update(const PointerInput& input) = 0;
    virtual void finish(const PointerInput& input) = 0;
    /// Leaves the marks as they were before the press.
    virtual void abort() = 0;
    /// Makes way for another edit. True when the gesture had to end for it.
    virtual bool yield() { return false; }

protected:
    MarkModel& model() const { return model_; }

private:
    MarkModel& model_;
};

/// A gesture that changes the document as it goes, and ends as one undo step.
class DocumentGesture : public Gesture {
public:
    explicit DocumentGesture(MarkModel& model)
        : Gesture(model)
        , before_(model.state())
    {}

    void finish(const PointerInput& /*input*/) final { commit(); }
    void abort() final { model().setState(before_); }
    bool yield() final
    {
        commit();
        return true;
    }

protected:
    virtual void commit() { model().commit(before_); }

private:
    Fennimor::DocumentState before_;
};

/// Acts on a press with any tool but crop. Null when a drag has nothing to add.
std::unique_ptr<Gesture> startMarkGesture(MarkModel& model, const PointerInput& press);
/// Acts on a press with the crop tool.
std::unique_ptr<Gesture> startCropGesture(MarkModel& model, const PointerInput& press);

/// The handle of the crop that a press would take.
std::optional<Fennimor::RectHandle> cropHandleAt(const MarkModel& model, const PointerInput& press);
/// The first of a rectangle's eight handles that lies within reach of the point.
std::optional<Fennimor::RectHandle> firstHandleNear(Fennimor::Point point, const Fennimor::Rect& rect, double reach);

} // namespace Glimra
