#pragma once

#include "Dorravan/Text/Layout/Glyphs.h"

namespace Dorravan {

/// What is lower than this can only be a dot, a dash or another mark.
inline constexpr int shortestLetter = 8;

/// Shapes in a row on one background: a word, a few words, or a whole line.
struct Chain {
    explicit Chain(std::vector<Glyph> members);

    std::vector<Glyph> glyphs;
    QRect box;
    QRect letters; ///< As wide as the box, but from the top of the tall letters to the baseline.
    int ground = 0;
};

/// Whether the shape may be the line between two cells as well as an l.
bool isSlender(const QRect& box);
bool isSameGround(int a, int b);

/// Chains letters of a like size that stand close. Every other shape is a chain by itself.
std::vector<Chain> findChains(const QImage& grey, std::vector<Glyph> glyphs);

} // namespace Dorravan
