#pragma once

#include "Fennimor/Marks/RGBAColor.h"

#include <variant>
#include <vector>

namespace Fennimor {

/// The shape of a backdrop's canvas.
enum class BackdropAspect { automatic, square, fourThree, threeTwo, sixteenTen, sixteenNine };
template <>
inline constexpr auto rawValues<BackdropAspect> =
    std::array{"auto", "square", "fourThree", "threeTwo", "sixteenTen", "sixteenNine"};

QString title(BackdropAspect aspect);
/// Width / height; none for `automatic`.
std::optional<double> ratio(BackdropAspect aspect);

/// A linear gradient with evenly spaced stops.
struct GradientPreset {
    QString id;
    QString name;
    std::vector<RGBAColor> colors;
    double angle = 0; ///< In degrees: 0 runs to the right, 90 downwards.

    bool operator==(const GradientPreset&) const = default;
};

struct TransparentFill {
    bool operator==(const TransparentFill&) const = default;
};

using BackdropFill = std::variant<GradientPreset, RGBAColor, TransparentFill>;

/// A painted frame around a shot.
struct Backdrop {
    BackdropFill fill = TransparentFill();
    double padding = 0;
    double cornerRadius = 0; ///< Of the picture.
    double shadow = 0; ///< The strength of the picture's shadow; 0 is none.
    BackdropAspect aspect = BackdropAspect::automatic;

    static const std::vector<GradientPreset>& presets();

    bool operator==(const Backdrop&) const = default;
};

size_t qHash(const GradientPreset& preset, size_t seed = 0);
size_t qHash(const Backdrop& backdrop, size_t seed = 0);

} // namespace Fennimor
