/*
 * Converts a colour between fractional components, bytes, QColor and text, and measures its
 * luminance and contrast. string() picks one of the four writers. The hex and rgb writers round
 * the colour to bytes, while the hsl and oklch writers start from the unrounded components and
 * leave alpha out. The OKLCH conversion and the luminance both undo the sRGB curve through
 * linearized() first, and the contrast methods build on the luminance.
 */
#include "Fennimor/Marks/RGBAColor.h"

#include "Fennimor/Geometry/Rounding.h"

#include <QHashFunctions>
#include <QtMath>

#include <algorithm>
#include <cctype>

using namespace Qt::StringLiterals;

namespace Fennimor {
namespace {

constexpr quint8 fullByte = 255;

quint8 toByte(double component)
{
    // Components are kept as given and may lie outside 0 to 1, hence the saturating conversion. A
    // component of 0.2 becomes 51.
    return saturatingRound<quint8>(component * fullByte);
}

double linearized(double component)
{
    // Undoes the sRGB transfer curve, which is a straight line near black and a power curve above
    // it.
    return component <= 0.04045 ? component / 12.92 : std::pow((component + 0.055) / 1.055, 2.4);
}

bool isHexDigit(QChar character)
{
    // The range check must come first, because isxdigit is undefined for values that do not fit an
    // unsigned char.
    return character.unicode() < 0x80 && std::isxdigit(character.unicode());
}

QString withAtMostTwoDecimals(double value)
{
    QString text = QString::number(value, 'f', 2);
    // Looking for the point protects whole numbers: 0.50 becomes 0.5, while 10.00 stops at 10 and
    // does not shrink to 1.
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text;
}

} // namespace

QString title(ColorFormat format)
{
    return rawValue(format).toUpper();
}

std::optional<RGBAColor> RGBAColor::fromHex(QStringView text)
{
    QStringView digits = text.trimmed();
    if (digits.startsWith(u'#'))
        digits = digits.sliced(1);
    // The conversions below ignore failure, so bad characters must be caught here. Empty text
    // passes this test and is refused by its length in the switch.
    if (!std::ranges::all_of(digits, isHexDigit))
        return std::nullopt;

    const auto byte = [digits](qsizetype index) { return quint8(digits.sliced(2 * index, 2).toUInt(nullptr, 16)); };
    // Repeats a single digit: A times 0x11 is AA, so F80 reads as FF8800.
    const auto doubled = [digits](qsizetype index) {
        return quint8(digits.sliced(index, 1).toUInt(nullptr, 16) * 0x11);
    };
    switch (digits.size()) {
    case 3:
        return fromBytes(doubled(0), doubled(1), doubled(2));
    case 6:
        return fromBytes(byte(0), byte(1), byte(2));
    case 8:
        return fromBytes(byte(0), byte(1), byte(2), byte(3));
    default:
        return std::nullopt;
    }
}

std::optional<RGBAColor> RGBAColor::fromQColor(const QColor& color)
{
    if (!color.isValid())
        return std::nullopt;
    // Through the integers, so that a colour made of bytes equals `fromBytes` of them.
    const QRgba64 wide = color.rgba64();
    // QColor widens a byte by 257, so 51 is held as 13107. Both 13107 / 65535 and 51 / 255 are the
    // same fraction and give the same double.
    constexpr double full = 0xFFFF;
    return RGBAColor{wide.red() / full, wide.green() / full, wide.blue() / full, wide.alpha() / full};
}

QColor RGBAColor::toQColor() const
{
    const auto wide = [](double component) { return saturatingRound<quint16>(component * 0xFFFF); };
    return QColor::fromRgba64(wide(red), wide(green), wide(blue), wide(alpha));
}

quint8 RGBAColor::red8() const
{
    return toByte(red);
}

quint8 RGBAColor::green8() const
{
    return toByte(green);
}

quint8 RGBAColor::blue8() const
{
    return toByte(blue);
}

quint8 RGBAColor::alpha8() const
{
    return toByte(alpha);
}

RGBAColor::Hsl RGBAColor::hsl() const
{
    const auto [least, most] = std::minmax({red, green, blue});
    const double lightness = (most + least) / 2;
    // Grey has no hue, and the divisions below would divide by zero.
    if (most == least)
        return {0, 0, lightness};

    const double spread = most - least;
    const double saturation = spread / (lightness > 0.5 ? 2 - most - least : most + least);
    // Hue is counted in sixths of the circle, starting with the case where blue is largest. For
    // red 1, green 0, blue 0.5 the red case gives -0.5 + 6 = 5.5, which is 330 degrees; without
    // the 6 it would be negative.
    double sixths = (red - green) / spread + 4;
    if (most == red)
        sixths = (green - blue) / spread + (green < blue ? 6 : 0);
    else if (most == green)
        sixths = (blue - red) / spread + 2;
    return {sixths * 60, saturation, lightness};
}

RGBAColor::Oklch RGBAColor::oklch() const
{
    const double r = linearized(red);
    const double g = linearized(green);
    const double b = linearized(blue);
    // This is the OKLab conversion: a matrix on linear RGB, cube roots, then a second matrix to
    // lightness and two colour axes. Chroma and hue are the polar form of those axes.
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    const double lightness = 0.2104542553 * l + 0.793617785 * m - 0.0040720468 * s;
    const double greenToRed = 1.9779984951 * l - 2.428592205 * m + 0.4505937099 * s;
    const double blueToYellow = 0.0259040371 * l + 0.7827717662 * m - 0.808675766 * s;

    // Rounding leaves greys a tiny chroma whose angle is meaningless, so below this bound the hue
    // is set to 0.
    constexpr double chromaOfGrey = 0.0002;
    const double chroma = std::hypot(greenToRed, blueToYellow);
    const double hue = chroma < chromaOfGrey ? 0 : qRadiansToDegrees(std::atan2(blueToYellow, greenToRed));
    // atan2 gives -180 to 180 degrees, so -30 is turned into 330.
    return {lightness, chroma, hue < 0 ? hue + 360 : hue};
}

QString RGBAColor::hexString() const
{
    const QString text = QString::asprintf("#%02X%02X%02X", red8(), green8(), blue8());
    // Opacity is judged by the rounded byte: an alpha of 0.999 becomes 255 and adds no digits.
    return alpha8() == fullByte ? text : text + QString::asprintf("%02X", alpha8());
}

QString RGBAColor::rgbString() const
{
    const QString bytes = QString::asprintf("%d, %d, %d", red8(), green8(), blue8());
    return alpha8() == fullByte ? u"rgb(%1)"_s.arg(bytes) : u"rgba(%1, %2)"_s.arg(bytes, withAtMostTwoDecimals(alpha));
}

QString RGBAColor::hslString() const
{
    const auto [hue, saturation, lightness] = hsl();
    // A hue of 359.7 rounds to 360, which the remainder turns into 0.
    return QString::asprintf("hsl(%d, %d%%, %d%%)", saturatingRound(hue) % 360, saturatingRound(saturation * 100),
                             saturatingRound(lightness * 100));
}

QString RGBAColor::oklchString() const
{
    const auto [lightness, chroma, hue] = oklch();
    return QString::asprintf("oklch(%.1f%% %.3f %.1f)", lightness * 100, chroma, hue);
}

QString RGBAColor::string(ColorFormat format) const
{
    switch (format) {
    case ColorFormat::hex:
        return hexString();
    case ColorFormat::rgb:
        return rgbString();
    case ColorFormat::hsl:
        return hslString();
    case ColorFormat::oklch:
        return oklchString();
    }
    // A new ColorFormat needs its own case above, since reaching this point is undefined
    // behaviour.
    Q_UNREACHABLE();
}

double RGBAColor::relativeLuminance() const
{
    return 0.2126 * linearized(red) + 0.7152 * linearized(green) + 0.0722 * linearized(blue);
}

double RGBAColor::contrastRatio(const RGBAColor& a, const RGBAColor& b)
{
    // The list form of minmax returns values, not references, so the temporaries may be gone
    // afterwards.
    const auto [darker, lighter] = std::minmax({a.relativeLuminance(), b.relativeLuminance()});
    // White on black gives 1.05 / 0.05 = 21, in either order of arguments. The added 0.05 also
    // avoids dividing by zero for black.
    return (lighter + 0.05) / (darker + 0.05);
}

RGBAColor RGBAColor::contrastingTextColor() const
{
    return relativeLuminance() > 0.5 ? black : white;
}

size_t qHash(const RGBAColor& color, size_t seed)
{
    return qHashMulti(seed, color.red, color.green, color.blue, color.alpha);
}

} // namespace Fennimor
