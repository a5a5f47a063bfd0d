#pragma once

#include "Dorravan/Text/Layout/LineInk.h"
#include "Dorravan/Text/SensitiveText.h"
#include "Fennimor/Geometry/Rect.h"

#include <span>

namespace Dorravan {

/// A line of text and where it stands in the picture.
struct RecognisedLine {
    QString text;
    Fennimor::Rect box;
    std::vector<Columns> extents; ///< For each unit of the text, columns that are sure to hold it.
    std::vector<Columns> blanks; ///< For each blank of the text, the columns between the ink of its two words.
    double ascent = 0; ///< The height of the letters that do not descend.
    double letterGap = 0; ///< The usual gap between the letters of its words.

    Fennimor::Rect boxOf(TextRange range) const
    {
        Fennimor::Rect result = Fennimor::Rect::null();
        for (const Columns& extent : std::span(extents).subspan(range.start, range.length()))
            result = result.united({extent.left, box.minY(), extent.width(), box.height()});
        return result;
    }
};

} // namespace Dorravan
