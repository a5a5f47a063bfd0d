#pragma once

#include "Fennimor/Geometry/Rect.h"
#include "Fennimor/Marks/RGBAColor.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <variant>
#include <vector>

namespace Fennimor {

/// An area of one colour. Its pieces are filled as one, by the non-zero rule; they are kept apart so that a tile can
/// leave out those that lie elsewhere.
struct Shape {
    std::vector<QPainterPath> pieces;
    RGBAColor color;
};

/// An image stretched into a rectangle.
struct Picture {
    QImage image;
    Rect rect;
};

using Ink = std::variant<Shape, Picture>;

/// Inks that are painted in order, and cast one shadow together.
struct Layer {
    std::vector<Ink> inks;
    bool castsShadow = false;
    QPainter::CompositionMode blendMode = QPainter::CompositionMode_SourceOver;

    /// Of the inks; null without any.
    Rect bounds() const;
    /// The inks alone, without shadow and blend mode. Those that miss `near` may be left out.
    /// Safe on several threads at once, once `settle` has been called.
    void paint(QPainter& painter, const Rect& near) const;
    /// Works out now what its paths work out when first asked, which two threads must not do at once.
    void settle() const;
};

/// The look of a mark, in points and for any zoom, from the bottom up.
using Figure = std::vector<Layer>;

} // namespace Fennimor
