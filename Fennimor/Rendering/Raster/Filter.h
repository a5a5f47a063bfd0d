#pragma once

#include "Fennimor/Rendering/Raster/Sprite.h"

namespace Fennimor {

/// Scales, and perhaps blurs, from one grid of pixels to another with the same origin. Each pixel of the result
/// depends only on its own place, so parts that are filtered apart fit together exactly.
/// `factor` is the target's pixels per pixel of the source.
class Filter {
public:
    /// Each pixel is the average of the area that it covers: enlarged pixels stay square.
    static Filter areaAverage(double factor);
    /// The same when reducing; bilinear when enlarging.
    static Filter smooth(double factor);
    /// Blurs, and moves the result down by `drop`. Both lengths are in pixels of the source.
    static Filter gaussian(double factor, double sigma, double drop = 0);

    /// The pixels of the source that the target's depend on.
    QRect sourceOf(const QRect& target) const;
    /// The pixels of the target that the source's can change.
    QRect targetOf(const QRect& source) const;

    /// The source has 8 or 32 bits a pixel. Only its part `within` is read, whose edges repeat outwards.
    Sprite apply(const Sprite& source, const QRect& within, const QRect& target) const;
    Sprite apply(const Sprite& source, const QRect& target) const { return apply(source, source.rect(), target); }

private:
    /// The share of a kernel's weight that lies before a place, with the kernel running from 0 to 1.
    using Kernel = double (*)(double);
    struct Taps;

    Filter(double factor, double reach, Kernel kernel, double drop = 0);
    Taps taps(double from, int count, int firstSource, int lastSource) const;

    double factor_;
    double reach_; ///< Half of the kernel's width, in pixels of the source.
    Kernel kernel_;
    double drop_;
};

} // namespace Fennimor
