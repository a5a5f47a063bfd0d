#pragma once

#include "Fennimor/Marks/Annotation.h"
#include "Fennimor/Rendering/MarkFont.h"

#include <QStringList>

class QPainter;

/// Measures and draws the type of marks. The drawing functions cast no shadow and leave the painter as it was.
namespace Fennimor::TextLayout {

MarkFont font(double size, double weight);
/// The advance of one line by its ascent and descent.
Size lineSize(const QString& text, const MarkFont& font);
/// From one baseline to the next.
double lineHeight(const MarkFont& font);
QStringList lines(const QString& text);

/// Between a text mark's box and its text, on each side.
Size padding(const AnnotationStyle& style);
/// The size of a text mark's box.
Size measureBox(const QString& text, const AnnotationStyle& style);

/// A text mark, with the top-left corner of its box `at`.
void draw(const QString& text, const AnnotationStyle& style, Point at, QPainter& painter);
void drawCentered(const QString& text, const MarkFont& font, const RGBAColor& color, Point center, QPainter& painter);
void drawCounter(const Annotation& counter, QPainter& painter);

} // namespace Fennimor::TextLayout
