#pragma once

#include "Glimra/Marking/Canvas/CanvasScene.h"

#include <QRegion>

namespace Glimra {

/// Collects the parts of a widget to repaint. All lengths are in widget points.
class Damage {
public:
    explicit Damage(const QRect& bounds)
        : bounds_(bounds)
    {}

    const QRegion& region() const { return region_; }

    void add(const Fennimor::Rect& rect, double reach = 0);
    /// What is within reach of a line, which for a slanted one is far less than its box.
    void addLine(Fennimor::Point from, Fennimor::Point to, double reach);
    /// What the edges of a rectangle sweep over on the way to those of another, and all within reach of that.
    void addMovedEdges(const Fennimor::Rect& from, const Fennimor::Rect& to, double reach = 0);

private:
    QRect bounds_;
    QRegion region_;
};

/// Adds where the marks of a scene differ from those of an earlier state.
void addChangedMarks(Damage& damage, const Fennimor::DocumentState& before, const CanvasScene& after,
                     const Fennimor::DocumentRenderer& renderer);

} // namespace Glimra
