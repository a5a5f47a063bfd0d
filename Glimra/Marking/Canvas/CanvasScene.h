#pragma once

#include "Fennimor/Rendering/DocumentRenderer.h"
#include "Fennimor/Rendering/MarkFont.h"
#include "Glimra/Marking/Model/Readings.h"

#include <QRegion>

namespace Glimra {

/// A length of the gap reading, laid out in widget points.
struct GapLine {
    Fennimor::Point from;
    Fennimor::Point to;
    Fennimor::Point tick; ///< From an end of the line to an end of the stroke across it.
    QString label;
    Fennimor::Rect pill;

    bool operator==(const GapLine&) const = default;
};

/// What is drawn over the shot. It is in widget points, and so has one size at every zoom.
struct Decorations {
    std::optional<Fennimor::Rect> selectionFrame;
    std::optional<Fennimor::Rect> cropFrame;
    std::vector<Fennimor::Point> handles;
    std::vector<GapLine> gapLines;

    /// How far the stroke of a frame or a line reaches from it, and a handle from its centre.
    static constexpr double strokeReach = 1.5;
    static constexpr double handleRadius = 5;
    static Fennimor::MarkFont gapFont();
};

/// All that a canvas shows at one moment. Two of them tell what has to be repainted.
struct CanvasScene {
    qint64 pictureKey = 0;
    Fennimor::DocumentState state; ///< With the draft on top.
    Fennimor::RenderOptions options;
    Fennimor::CanvasLayout layout;
    double zoom = 1;
    Fennimor::Point pictureOrigin; ///< Where image point (0, 0) lies in the widget.
    Decorations decorations;

    Fennimor::Point widgetPoint(Fennimor::Point imagePoint) const { return pictureOrigin + imagePoint * zoom; }
    Fennimor::Rect widgetRect(const Fennimor::Rect& imageRect) const;
    Fennimor::Rect shotRect() const { return {widgetPoint(-layout.offset()), layout.canvasSize * zoom}; }

    void showSelection(const Fennimor::Annotation& mark);
    void showCrop(const Fennimor::Rect& crop);
    /// The labels stay within the crop.
    void showGap(const GapReading& gap, const Fennimor::Rect& crop, const Fennimor::DocumentRenderer& renderer);
};

/// False when the shot is not drawn whole by the deadline: see `DocumentRenderer::draw`.
bool paintScene(const CanvasScene& scene, const Fennimor::DocumentRenderer& renderer, QPainter& painter,
                QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

/// The part of a widget of these bounds in which the two scenes can look different.
QRegion sceneDamage(const CanvasScene& before, const CanvasScene& after, const Fennimor::DocumentRenderer& renderer,
                    const QRect& bounds);

} // namespace Glimra
