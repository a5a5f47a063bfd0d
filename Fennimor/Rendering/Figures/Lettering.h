#pragma once

#include "Fennimor/Rendering/Figures/Figure.h"
#include "Fennimor/Rendering/MarkFont.h"

class QGlyphRun;

namespace Fennimor {

/// Lines of type as outlines, with pictures for the glyphs that have their own colours.
class Lettering {
public:
    explicit Lettering(const MarkFont& font);

    /// The advance of one line.
    static double width(const QString& line, const MarkFont& font);

    void addLine(const QString& line, Point baseline);

    const std::vector<QPainterPath>& outlines() const { return outlines_; }
    std::vector<Ink> inks(const RGBAColor& color) const;

private:
    void addRun(const QGlyphRun& run, const QTransform& toPoints);

    MarkFont font_;
    std::vector<QPainterPath> outlines_;
    std::vector<Picture> emoji_;
};

} // namespace Fennimor
