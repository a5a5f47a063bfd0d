#pragma once

#include "Dorravan/Text/Layout/Glyphs.h"

namespace Dorravan {

/// Shapes in a row on one background, which may be a line of text.
struct TextLine {
    QRect box;
    int ground = 0;
    std::vector<Glyph> glyphs;
};

/// The lines of a grey picture, from top to bottom. Columns, cells and buttons each have their own.
std::vector<TextLine> findTextLines(const QImage& grey, const Fennimor::Cancellation& stop);

} // namespace Dorravan
