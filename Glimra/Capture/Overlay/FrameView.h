#pragma once

#include "Fennimor/Geometry/Rect.h"
#include "Glimra/Common/Rulers.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace Glimra {

/// Draws the selection's outline, handles and rulers, and the frame of the window under the pointer. It takes no
/// events, and repaints only the strips along the edges.
class FrameView : public QWidget {
public:
    explicit FrameView(QWidget* parent);

    void setSelection(const std::optional<Fennimor::Rect>& selection, bool showsHandles);
    void setHighlight(const std::optional<Fennimor::Rect>& highlight);
    /// Marked on the rulers.
    void setPointer(std::optional<Fennimor::Point> pointer);

private:
    void paintEvent(QPaintEvent* event) override;
    void drawRulers(QPainter& painter) const;

    std::vector<Ruler> rulers() const;
    std::vector<QRectF> pointerMarks() const;
    void updateEdges(const std::optional<Fennimor::Rect>& rect);
    void updatePointerMarks();

    std::optional<Fennimor::Rect> selection_;
    std::optional<Fennimor::Rect> highlight_;
    std::optional<Fennimor::Point> pointer_;
    bool showsHandles_ = false;
};

} // namespace Glimra
