#include "Dorravan/Pictures/Resolution.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Dorravan {
namespace {

constexpr QByteArrayView notePrefix = "Glimra, scale ";

} // namespace

Resolution Resolution::ofScale(double scale)
{
    const QByteArray exact = QByteArray::number(scale, 'g', QLocale::FloatingPointShortest);
    return {scale * pointsPerInch, notePrefix.toByteArray() + exact};
}

double Resolution::scale() const
{
    constexpr double roundingInDots = 0.5;
    const double noted = note.startsWith(notePrefix) ? note.sliced(notePrefix.size()).toDouble() : 0;
    if (noted > 0 && std::abs(noted * pointsPerInch - dotsPerInch) <= roundingInDots)
        return noted;
    // To a tenth of a dot first: a file that counts per metre can only come close to 108 or 180.
    const double dots = std::round(dotsPerInch * 10) / 10;
    return std::max(std::round(dots / pointsPerInch), 1.0);
}

} // namespace Dorravan
