#pragma once

#include "Fennimor/Cancellation.h"

#include <QImage>

#include <vector>

namespace Dorravan {

/// An outlined shape that may be a letter, a part of one, or several that touch.
struct Glyph {
    QRect box;
    int ground = 0; ///< The brightness around it.
    bool isOnPlainGround = true;
};

/// The shapes of a grey picture, whether dark or light, without frames, rules and underlines.
/// Sizes here and in the rest of the layout are meant for two pixels per point.
std::vector<Glyph> findGlyphs(const QImage& grey, const Fennimor::Cancellation& stop);

} // namespace Dorravan
