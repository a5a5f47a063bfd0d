/*
 * Gives each kind its starting look by naming only the fields that differ; the others keep the
 * member defaults of `AnnotationStyle`, so a change to those defaults reaches the kinds listed
 * here too.
 */
#include "Fennimor/Marks/AnnotationStyle.h"

namespace Fennimor {

AnnotationStyle AnnotationStyle::defaults(AnnotationKind kind)
{
    using enum AnnotationKind;
    switch (kind) {
    case highlighter:
        return {.color = RGBAColor::palette[2], .cornerRadius = 3, .shadow = false};
    case counter:
        return {.fontSize = 18};
    case pixelate:
    case blur:
    case erase:
    case spotlight:
        return {.shadow = false};
    case magnifier:
        return {.color = RGBAColor::white};
    case measure:
        return {.color = RGBAColor::opaque(0xFF2D55), .lineWidth = 2, .fontSize = 13};
    default:
        return {};
    }
}

} // namespace Fennimor
