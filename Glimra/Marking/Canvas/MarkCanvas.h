#pragma once

#include "Glimra/Marking/Model/MarkModel.h"

#include <QWidget>

#include <memory>

namespace Glimra {

class Gesture;
class MarkTextView;
struct CanvasScene;

/// Shows the shot of a model and turns the pointer into marks.
///
/// The widget is only a window onto the shot and never sizes itself: the host makes it as large as its own visible
/// area, and says where in it the shot lies. Beside `shotRect` it paints nothing and leaves pointer events and the
/// cursor to its parent, as it does all keys and the wheel. While a mark is typed into, focus given to the canvas goes
/// to the text field.
class MarkCanvas : public QWidget {
    Q_OBJECT

public:
    explicit MarkCanvas(std::shared_ptr<MarkModel> model, QWidget* parent = nullptr);
    ~MarkCanvas() override;

    MarkModel& model() const { return *model_; }

    /// Widget points per image point.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);

    /// Puts the top-left corner of what is shown at a point of the widget, and keeps it there whatever the crop.
    /// To scroll, move it out of the widget.
    void setOrigin(QPointF origin);
    /// Puts the top-left corner of the whole picture there instead, so that what is shown moves with the crop.
    void setPictureOrigin(QPointF origin);

    /// The size of what is shown, at zoom 1: the crop with its backdrop, or the whole picture for the crop tool.
    QSizeF contentSize() const;
    /// Where that lies in the widget.
    QRectF shotRect() const;
    Fennimor::Point imagePoint(QPointF widgetPoint) const;
    QPointF widgetPoint(Fennimor::Point imagePoint) const;

    /// Leaves the corners and the middles of the edges of `shotRect` to the parent, which has handles there.
    void setLeavesHandlesFree(bool leavesFree) { leavesHandlesFree_ = leavesFree; }

    /// Ends a running drag and takes back what it did.
    void abortGesture();

signals:
    /// `contentSize` has changed.
    void resized();
    /// In image points, also during a drag; none when the pointer has left the shot.
    void pointerMoved(std::optional<Fennimor::Point> point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum class Anchor { shown, picture };

    void place(QPointF origin, Anchor anchor);
    CanvasScene currentScene() const;
    void relayout();

    void updateTextField();
    void openTextField(const Fennimor::Annotation& mark);
    void closeTextField();

    bool takes(QPointF position) const;
    void hover(QPointF position);
    void setPointer(std::optional<Fennimor::Point> point);
    void updateCursor();

    std::shared_ptr<MarkModel> model_;
    double zoom_ = 1;
    QPointF origin_;
    Anchor anchor_ = Anchor::shown;
    bool leavesHandlesFree_ = false;

    std::unique_ptr<Gesture> gesture_;
    std::unique_ptr<CanvasScene> scene_; ///< What is on the screen, or about to be.
    bool hasCursor_ = false; ///< The pointer is where a press would be taken.
    bool ownsDrag_ = false; ///< The button went down on the shot and is still held.
    MarkTextView* field_ = nullptr;
};

} // namespace Glimra
