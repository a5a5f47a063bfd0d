#pragma once

#include "Fennimor/Marks/AnnotationKind.h"
#include "Fennimor/Marks/RGBAColor.h"

namespace Fennimor {

enum class FillMode { none, translucent, solid };
template <>
inline constexpr auto rawValues<FillMode> = std::array{"none", "translucent", "solid"};

enum class ArrowHeads { end, both };
template <>
inline constexpr auto rawValues<ArrowHeads> = std::array{"end", "both"};

enum class TextStyle { plain, outline, pill };
template <>
inline constexpr auto rawValues<TextStyle> = std::array{"plain", "outline", "pill"};

enum class SpotlightShape { rectangle, ellipse };
template <>
inline constexpr auto rawValues<SpotlightShape> = std::array{"rectangle", "ellipse"};

/// The look of one mark; each kind uses some of the fields. Lengths are in points.
struct AnnotationStyle {
    RGBAColor color = RGBAColor::palette[0];
    double lineWidth = 4;
    FillMode fill = FillMode::none;
    double cornerRadius = 6;
    ArrowHeads arrowHeads = ArrowHeads::end;
    bool dashed = false;
    bool shadow = true;
    double fontSize = 20;
    TextStyle textStyle = TextStyle::pill;
    double pixelSize = 10;
    double blurRadius = 10;
    double magnification = 2;
    SpotlightShape spotlightShape = SpotlightShape::rectangle;

    /// What a new mark of the kind starts with.
    static AnnotationStyle defaults(AnnotationKind kind);

    bool operator==(const AnnotationStyle&) const = default;
};

} // namespace Fennimor
