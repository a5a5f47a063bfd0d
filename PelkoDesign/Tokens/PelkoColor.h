#pragma once

#include <QColor>

/// A colour that follows the appearance: one value for dark and one for light.
struct PelkoColor {
    QColor dark;
    QColor light;

    constexpr PelkoColor(QColor whenDark, QColor whenLight)
        : dark(whenDark)
        , light(whenLight)
    {}
    /// The same in both appearances.
    constexpr PelkoColor(QColor always)
        : PelkoColor(always, always)
    {}

    /// An opaque pair from two 0xRRGGBB values.
    static constexpr PelkoColor fromRgb(QRgb whenDark, QRgb whenLight)
    {
        const auto opaque = [](QRgb rgb) { return QColor(qRed(rgb), qGreen(rgb), qBlue(rgb)); };
        return {opaque(whenDark), opaque(whenLight)};
    }

    constexpr QColor resolved(bool isDark) const { return isDark ? dark : light; }

    /// With both alphas multiplied by `opacity`.
    PelkoColor withOpacity(double opacity) const;

    bool operator==(const PelkoColor&) const = default;
};
