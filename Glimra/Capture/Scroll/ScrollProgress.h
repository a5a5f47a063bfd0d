#pragma once

#include <QImage>

namespace Glimra {

/// How far a scroll capture has come, as its controls show it.
struct ScrollProgress {
    enum class Hint { start, going, back, tooFast, full };

    int height = 0; ///< Of what is stitched, in points.
    int width = 0; ///< Of the area, in points.
    Hint hint = Hint::start;
    QImage preview;
    bool goesUp = false;
};

} // namespace Glimra
