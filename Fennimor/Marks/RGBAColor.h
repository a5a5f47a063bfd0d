#pragma once

#include "Fennimor/Enumeration.h"

#include <QColor>

namespace Fennimor {

/// The ways to write a colour as text.
enum class ColorFormat { hex, rgb, hsl, oklch };
template <>
inline constexpr auto rawValues<ColorFormat> = std::array{"hex", "rgb", "hsl", "oklch"};

QString title(ColorFormat format);

/// An sRGB colour, not premultiplied. Components run from 0 to 1, but are kept as they were given.
struct RGBAColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    struct Hsl {
        double hue; ///< In degrees.
        double saturation;
        double lightness;
    };
    struct Oklch {
        double lightness;
        double chroma;
        double hue; ///< In degrees.
    };

    static const RGBAColor white;
    static const RGBAColor black;
    static const RGBAColor clear;
    /// The standard colours of marks: red, orange, yellow, green, blue, purple, ink and white.
    static const std::array<RGBAColor, 8> palette;

    static constexpr RGBAColor fromBytes(quint8 red8, quint8 green8, quint8 blue8, quint8 alpha8 = 255)
    {
        return {red8 / 255.0, green8 / 255.0, blue8 / 255.0, alpha8 / 255.0};
    }
    /// For constants: `opaque(0xFF3B30)`.
    static constexpr RGBAColor opaque(QRgb rgb) { return fromBytes(qRed(rgb), qGreen(rgb), qBlue(rgb)); }
    /// Reads RGB, RRGGBB or RRGGBBAA, with or without a "#".
    static std::optional<RGBAColor> fromHex(QStringView text);
    static std::optional<RGBAColor> fromQColor(const QColor& color);
    QColor toQColor() const;

    constexpr RGBAColor withAlpha(double newAlpha) const { return {red, green, blue, newAlpha}; }

    quint8 red8() const;
    quint8 green8() const;
    quint8 blue8() const;
    quint8 alpha8() const;

    Hsl hsl() const;
    Oklch oklch() const;

    QString hexString() const;
    QString rgbString() const;
    QString hslString() const;
    QString oklchString() const;
    QString string(ColorFormat format) const;

    double relativeLuminance() const;
    /// From 1 to 21, as WCAG defines it.
    static double contrastRatio(const RGBAColor& a, const RGBAColor& b);
    /// Black or white, for text on this colour.
    RGBAColor contrastingTextColor() const;

    bool operator==(const RGBAColor&) const = default;
};

inline constexpr RGBAColor RGBAColor::white{1, 1, 1, 1};
inline constexpr RGBAColor RGBAColor::black{0, 0, 0, 1};
inline constexpr RGBAColor RGBAColor::clear{0, 0, 0, 0};
inline constexpr std::array<RGBAColor, 8> RGBAColor::palette{opaque(0xFF3B30), opaque(0xFF9500), opaque(0xFFCC00),
                                                             opaque(0x34C759), opaque(0x007AFF), opaque(0xAF52DE),
                                                             opaque(0x1C1C1E), opaque(0xFFFFFF)};

size_t qHash(const RGBAColor& color, size_t seed = 0);

} // namespace Fennimor
