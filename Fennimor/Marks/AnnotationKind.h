#pragma once

#include "Fennimor/Enumeration.h"

namespace Fennimor {

/// What a mark is.
enum class AnnotationKind {
    arrow,
    line,
    rectangle,
    ellipse,
    pen,
    highlighter,
    text,
    counter,
    pixelate,
    blur,
    erase,
    spotlight,
    magnifier,
    measure,
    image,
};
template <>
inline constexpr auto rawValues<AnnotationKind> =
    std::array{"arrow",    "line", "rectangle", "ellipse",   "pen",       "highlighter", "text", "counter",
               "pixelate", "blur", "erase",     "spotlight", "magnifier", "measure",     "image"};

/// The kinds that hide a part of the picture.
constexpr bool isObscuring(AnnotationKind kind)
{
    using enum AnnotationKind;
    return kind == pixelate || kind == blur || kind == erase;
}

/// The kinds that run from `start` to `end`.
constexpr bool isSegment(AnnotationKind kind)
{
    using enum AnnotationKind;
    return kind == arrow || kind == line || kind == measure;
}

/// The kinds whose shape is the box between `start` and `end`.
constexpr bool isBoxed(AnnotationKind kind)
{
    using enum AnnotationKind;
    return !isSegment(kind) && kind != pen && kind != text && kind != counter;
}

} // namespace Fennimor
