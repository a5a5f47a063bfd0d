#pragma once

#include "Glimra/Marking/Model/MarkModel.h"

#include <QAbstractScrollArea>

namespace Glimra {

class MarkCanvas;
class StageRulers;

/// The scrolling, zooming area in which the editor shows its shot, with rulers along the top and the left.
///
/// Nothing in it is as large as the shot: the canvas is only as large as the visible area and is told where the shot
/// lies, so a very long shot at a large zoom costs what is shown of it. The zoom is the editor's; gestures only ask
/// for another one.
class CanvasStage : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Around the canvas, in points: room for the rulers on the left and at the top, and a margin after it.
    static constexpr double leftGutter = 56;
    static constexpr double topGutter = 48;
    static constexpr double margin = 28;

    explicit CanvasStage(std::shared_ptr<MarkModel> model, QWidget* parent = nullptr);
    ~CanvasStage() override;

    MarkCanvas& canvas() const { return *canvas_; }
    MarkModel& model() const { return *model_; }

    /// None fits the shot into the visible area, never enlarging it.
    void setFixedZoom(std::optional<double> zoom);
    std::optional<double> fixedZoom() const { return fixedZoom_; }
    /// The zoom in effect.
    double zoom() const;

    /// Where the shown part of the shot lies, in the coordinates of the viewport.
    QRectF shownRect() const;

signals:
    /// After every layout, whether or not the zoom changed.
    void zoomShown(double zoom);
    /// A pinch or Ctrl and the wheel. The editor keeps the zoom within its limits.
    void zoomRequested(double zoom);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// The canvas's corner in the whole scrolled area.
    QPointF canvasCorner(QSizeF documentSize, QSizeF canvasSize) const;
    void relayout();
    void placeCanvas();
    void requestZoom(double zoom, QPointF anchor);

    std::shared_ptr<MarkModel> model_;
    MarkCanvas* canvas_; ///< A child of the viewport, as large as it.
    StageRulers* rulers_; ///< Above the canvas.
    std::optional<double> fixedZoom_;
    bool isPlacing_ = false;
    QSizeF documentSize_;
    QPointF corner_;
    /// The point of the viewport that stays put when the zoom that was asked for arrives.
    std::optional<QPointF> zoomAnchor_;
};

} // namespace Glimra
