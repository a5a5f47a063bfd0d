#pragma once

#include "Fennimor/Geometry/RectHandle.h"
#include "Glimra/Delivery/Output.h"
#include "Glimra/Marking/Controls/ShotMode.h"
#include "Glimra/Marking/Model/MarkModel.h"
#include "Platform/Screen/Pointer.h"
#include "Platform/Screen/ScreenCapture.h"

#include <QWidget>

#include <variant>

namespace Glimra {

class FrameView;
class LoupeView;
class MarkCanvas;
class ModeBar;
class OverlayControls;

/// One display during a capture: its frozen still, on which the user aims, selects and marks.
/// Its points are the still's, from the display's top-left corner.
class OverlayView : public QWidget {
    Q_OBJECT

public:
    using Point = Fennimor::Point;
    using Rect = Fennimor::Rect;

    struct Aiming {};
    struct Dragging {
        Point anchor;
        bool movesWhole = false; ///< Space is held.
    };
    struct Marking {
        struct Resizing {
            Fennimor::RectHandle handle;
            Rect start;
        };
        std::optional<Resizing> resizing;
    };
    /// Another display is being marked.
    struct Aside {};
    using Phase = std::variant<Aiming, Dragging, Marking, Aside>;

    /// A finished shot, and where on the desktop it was.
    struct Shot {
        Dorravan::ShotDocument document;
        std::optional<Platform::WindowOnScreen> window;
        Platform::Display display;
        QRectF screenRect;
    };

    /// Whether to finish even while a mouse button is held.
    enum class Force { no, yes };

    OverlayView(Platform::ScreenCapture& screen, Platform::DisplayStill still, QList<Platform::WindowOnScreen> windows,
                ShotMode mode);
    ~OverlayView() override;

    const Platform::DisplayStill& still() const { return still_; }
    ShotMode mode() const { return mode_; }
    std::optional<Rect> selection() const { return selection_; }
    bool isMarking() const { return std::holds_alternative<Marking>(phase_); }
    /// Null until marking starts.
    MarkModel* model() const { return model_.get(); }
    bool hasMarks() const { return model_ && !model_->state().annotations.empty(); }

    /// Its panel's buffer holds the still with the shade over all of it already, so that the first paint has to draw
    /// only what differs from that.
    void setShadedAhead() { isShadedAhead_ = true; }
    void setMode(ShotMode mode);
    /// Shows the loupe or the window at this point, unless aiming is over.
    void movePointer(Point point);
    /// Takes the part of the rectangle that is on this display, and does with it what the mode is for.
    void select(const Rect& rect);
    void selectWholeDisplay() { select(bounds()); }
    /// Beeps when the display has none.
    void restoreLastArea();
    void setAside();

    void finish(DeliveryAction action, Force force = Force::no);
    /// Gives the capture up, after one warning when marks would be lost.
    void escape();
    /// Drops whatever was still to come: a window's picture, a search.
    void stopWork();

signals:
    void closeRequested();
    void focusRequested();
    void markingStarted();
    /// From a view that is set aside, for the one being marked.
    void escapeRequested();
    void failed(std::error_code error);
    void finished(const Glimra::OverlayView::Shot& shot, Glimra::DeliveryAction action);
    void textAreaSelected(const Dorravan::ShotDocument& document);
    void scrollAreaSelected(const Fennimor::Rect& area);

private:
    /// A picked window, and where its picture lies.
    struct PickedWindow {
        Platform::WindowOnScreen window;
        Rect place;
    };

    /// The least width and height of a selection.
    static constexpr double smallestSide = 4;
    static bool isLargeEnough(const std::optional<Rect>& rect);

    Rect bounds() const { return {Point(), Fennimor::Size(still_.frame.size())}; }
    bool isAimingOrDragging() const { return !isMarking() && !std::holds_alternative<Aside>(phase_); }
    bool isTakingWindow() const { return windowRequest_ != nullptr; }
    bool isAButtonHeld();
    std::optional<Rect> onDisplay(const Rect& rect) const;
    /// The window's picture or the selection that is being marked.
    Rect shotRect() const { return windowShot_ ? windowShot_->place : *selection_; }

    void takeWindow(const Platform::WindowOnScreen& window);
    /// The still's pixels of the window, where the windows in front of it left it to be seen.
    Platform::WindowSeen seenOf(const Platform::WindowOnScreen& window) const;
    void didTakeWindow(const Platform::WindowOnScreen& window, std::error_code error, const Platform::WindowShot& shot);
    void toggleShadow();
    void startMarking(Dorravan::ShotDocument document);
    void reshapeSelection(const Rect& rect);
    void applyCrop();

    // OverlayViewLayout.cpp
    void paintEvent(QPaintEvent* event) override;
    void layoutSelection();
    void updateModeBar();
    void hidePointerFeedback();
    void updateLoupe(Point point);
    void canvasPointer(std::optional<Point> imagePoint);
    std::optional<Fennimor::RGBAColor> colorAt(Point point) const;
    QPoint pixelAt(Point point) const;
    Rect frameOf(const Platform::WindowOnScreen& window) const;
    const Platform::WindowOnScreen* windowAt(Point point) const;

    // OverlayViewPointer.cpp
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leftButtonDown(Point point);
    void rightButtonDown();
    void dragTo(Point point, Qt::KeyboardModifiers modifiers);
    void endDrag(Point point);
    Point reachingEdges(Point point) const;
    std::optional<Fennimor::RectHandle> handleAt(Point point) const;

    // OverlayViewKeys.cpp
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // The view shows nothing of its focus, and Qt would paint all of the display again for it.
    void focusInEvent(QFocusEvent* /*event*/) override {}
    void focusOutEvent(QFocusEvent* /*event*/) override {}
    void escapeKey();
    void commandKey(Platform::Key key, bool shift);
    void aimingKey(Platform::Key key, bool shift);
    void markingKey(Platform::Key key, Qt::KeyboardModifiers modifiers);
    void nudgePointer(Point offset);
    void nudgeSelection(Point offset, bool resizes);
    void copyColor(Point point);

    Platform::ScreenCapture& screen_;
    Platform::DisplayStill still_;
    QList<Platform::WindowOnScreen> windows_; ///< Front-most first.

    Phase phase_;
    ShotMode mode_;
    std::optional<Point> pointer_;
    std::optional<Rect> selection_; ///< On whole pixels.
    std::optional<Rect> highlight_; ///< The window under the pointer.
    QRect hole_; ///< The pixels that are not dimmed.
    bool isShadedAhead_ = false; ///< Until the first paint.
    std::optional<PickedWindow> windowShot_;
    std::unique_ptr<QObject> windowRequest_; ///< The receiver of the window's picture that is on its way.
    bool warnedAboutMarks_ = false;
    /// Asked before the overlay shows: whether a button was held then, over another program.
    Platform::HeldButtons heldBefore_;

    FrameView* frameView_;
    LoupeView* loupe_;
    ModeBar* modeBar_;
    std::shared_ptr<MarkModel> model_;
    std::unique_ptr<MarkCanvas> canvas_;
    std::unique_ptr<OverlayControls> controls_;
};

} // namespace Glimra
