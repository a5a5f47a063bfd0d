/*
 * Declares the figures of text marks and counters, and the centred line of type that other figures
 * use for labels.
 */
#pragma once

#include "Fennimor/Marks/Annotation.h"
#include "Fennimor/Rendering/Figures/Figure.h"
#include "Fennimor/Rendering/MarkFont.h"

namespace Fennimor {

Figure textFigure(const QString& text, const AnnotationStyle& style, Point at);
Figure counterFigure(const Annotation& counter);
std::vector<Ink> centeredLine(const QString& text, const MarkFont& font, const RGBAColor& color, Point center);

} // namespace Fennimor
