#pragma once

#include <QWidget>

namespace Glimra {

class CanvasStage;

/// The rulers of the stage, drawn over the canvas and the gutters around it, with the pointer's place marked. Clicks
/// go through them.
class StageRulers : public QWidget {
    Q_OBJECT

public:
    /// Under these, in points, the shown shot gets no rulers.
    static constexpr double smallestMeasured = 60;
    /// The thickness of the bands that keep the rulers readable over a scrolled canvas.
    static constexpr double bandThickness = 38;

    StageRulers(const CanvasStage& stage, QWidget* parent);

    /// Repaints only the bands, which is all that the pointer and scrolling change.
    void updateBands();

private:
    void paintEvent(QPaintEvent* event) override;

    const CanvasStage& stage_;
};

} // namespace Glimra
