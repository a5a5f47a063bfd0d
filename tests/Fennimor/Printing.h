/*
 * Lets GoogleTest print geometry and colours readably in failure messages. The overloads stand in
 * the namespace of their types because GoogleTest finds `PrintTo` by argument-dependent lookup.
 */
#pragma once

#include "Fennimor/Geometry/Rect.h"
#include "Fennimor/Marks/RGBAColor.h"
#include "Fennimor/Pixels/PixelRect.h"
#include "tests/support/Testing.h"

namespace Fennimor {

inline void PrintTo(Point point, std::ostream* stream)
{
    *stream << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Rect& rect, std::ostream* stream)
{
    *stream << '(' << rect.origin.x << ", " << rect.origin.y << ", " << rect.size.width << ", " << rect.size.height
            << ')';
}

inline void PrintTo(const PixelRect& rect, std::ostream* stream)
{
    PrintTo(rect.toRect(), stream);
}

inline void PrintTo(const RGBAColor& color, std::ostream* stream)
{
    *stream << color.hexString().toStdString();
}

// Comparing two opposite corners covers position and size at once, with room for rounding errors
// below 1e-9.
MATCHER_P(IsAbout, expected, "")
{
    return arg.topLeft().distance(expected.topLeft()) < 1e-9
           && arg.bottomRight().distance(expected.bottomRight()) < 1e-9;
}

} // namespace Fennimor
