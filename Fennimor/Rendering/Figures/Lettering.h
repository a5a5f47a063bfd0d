#pragma once

#include "Fennimor/Rendering/Figures/Figure.h"
#include "Fennimor/Rendering/MarkFont.h"

#include <memory>

class QGlyphRun;
class QTextLayout;

namespace Fennimor {

/// Lines of type as outlines, with pictures for the glyphs that have their own colours.
class Lettering {
public:
    explicit Lettering(const MarkFont& font);

    /// The line as it is set: measuring and laying out would each treat tabs and line separators in their own way.
    static QString withPlainBlanks(QString line);
    /// One line, laid out in the font's reference size.
    static std::unique_ptr<QTextLayout> typeset(const QString& line, const MarkFont& font);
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
