#pragma once

#include "Fennimor/Geometry/Point.h"
#include "Fennimor/Marks/AnnotationStyle.h"
#include "Fennimor/Rendering/MarkFont.h"

#include <QRectF>

#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

namespace Glimra {

/// Where the characters of a text mark lie, in image points from the corner of its box.
/// Positions count UTF-16 units through the whole text, line feeds included.
class TypedText {
public:
    TypedText(QString text, const Fennimor::AnnotationStyle& style);
    ~TypedText();

    Fennimor::Size boxSize() const;
    /// As high as the line, and without width.
    QRectF caret(int position) const;
    /// What a range covers: a piece for each line, and for each change of direction in it.
    std::vector<QRectF> runs(int from, int to) const;
    int positionAt(QPointF point) const;

    /// The letters alone, exactly where the mark has them.
    void draw(const Fennimor::RGBAColor& ink, QPainter& painter) const;

private:
    struct Line {
        QString text;
        int start;
        double top;
        std::unique_ptr<QTextLayout> layout; ///< In the font's reference size.

        /// Where a position lies in the layout, in which a tab is several blanks.
        int indexOf(int position) const;
    };

    QRectF span(const Line& line, double left, double right) const;

    QString text_;
    Fennimor::AnnotationStyle style_;
    Fennimor::MarkFont font_;
    Fennimor::Size padding_;
    std::vector<Line> lines_;
};

} // namespace Glimra
