#pragma once

#include "Fennimor/Marks/Annotation.h"
#include "Fennimor/Rendering/Figures/Figure.h"

namespace Fennimor {

/// The mark with its numbers brought into the range that can be drawn. A stored file may hold any.
Annotation withinReason(Annotation mark);

/// How a mark looks on a picture of `scale` pixels a point. `overlay` is what an image mark shows.
/// Hiding marks and spotlights have no figure; a magnifier's lens belongs over the first layer of its figure.
Figure figureOf(const Annotation& storedMark, double scale, const QImage& overlay);

QString lengthLabel(double points, double scale);

} // namespace Fennimor
