#pragma once

#include <QString>

namespace Glimra {

/// Isolates numbers and key names, so that they keep their order within right-to-left text.
QString leftToRight(const QString& text);
/// Runs in the direction of its own first letter, whatever the direction around it.
QString firstStrongIsolate(const QString& text);

/// "121 × 80": both lengths rounded to whole points.
QString dimensionText(double width, double height);

/// A tooltip that shows the text as it is. Qt would take anything that looks like markup for rich text.
QString plainToolTip(const QString& text);

} // namespace Glimra
