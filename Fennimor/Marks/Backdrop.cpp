/*
 * Supplies the titles and ratios of the canvas shapes, the built-in gradients, and hashes for
 * gradients and backdrops. Titles and ratios read one table by the enumerator's position, so its
 * rows must stay in the order of `BackdropAspect`. The hashes cover the same fields as the
 * comparisons, which keeps equal values hashing alike.
 */
#include "Fennimor/Marks/Backdrop.h"

#include <QHashFunctions>

using namespace Qt::StringLiterals;

namespace Fennimor {
namespace {

/// Width by height, for each aspect.
constexpr std::array<std::pair<int, int>, 6> proportions{{{0, 0}, {1, 1}, {4, 3}, {3, 2}, {16, 10}, {16, 9}}};

// The id is the name in lower case, "Dusk" giving "dusk", so renaming a preset changes its id as
// well.
GradientPreset diagonal(const QString& name, std::initializer_list<QRgb> stops)
{
    GradientPreset preset{.id = name.toLower(), .name = name, .angle = 45};
    for (const QRgb stop : stops)
        preset.colors.push_back(RGBAColor::opaque(stop));
    return preset;
}

} // namespace

QString title(BackdropAspect aspect)
{
    const auto [width, height] = proportions[size_t(aspect)];
    return aspect == BackdropAspect::automatic ? u"Auto"_s : u"%1:%2"_s.arg(width).arg(height);
}

std::optional<double> ratio(BackdropAspect aspect)
{
    // Has to return before the table is read: the row for `automatic` is 0 by 0, and dividing that
    // gives no number.
    if (aspect == BackdropAspect::automatic)
        return std::nullopt;
    const auto [width, height] = proportions[size_t(aspect)];
    // The cast avoids integer division, which would turn 4:3 into 1.
    return double(width) / height;
}

const std::vector<GradientPreset>& Backdrop::presets()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector presets{
        diagonal(u"Dusk"_s, {0x4F7CFF, 0x7C4DFF, 0xE85DBA}),
        diagonal(u"Ocean"_s, {0x2BC0E4, 0x1E6FD9}),
        diagonal(u"Aurora"_s, {0x00C9FF, 0x92FE9D}),
        diagonal(u"Mint"_s, {0x43E97B, 0x38F9D7}),
        diagonal(u"Sunset"_s, {0xF7971E, 0xFFD200}),
        diagonal(u"Peach"_s, {0xFFB88C, 0xDE6262}),
        diagonal(u"Rose"_s, {0xF857A6, 0xFF5858}),
        diagonal(u"Grape"_s, {0xA18CD1, 0xFBC2EB}),
        diagonal(u"Sky"_s, {0x89F7FE, 0x66A6FF}),
        diagonal(u"Paper"_s, {0xF5F7FA, 0xC3CFE2}),
        diagonal(u"Night"_s, {0x0F2027, 0x203A43, 0x2C5364}),
        diagonal(u"Graphite"_s, {0x434343, 0x000000}),
    };
    return presets;
}

size_t qHash(const GradientPreset& preset, size_t seed)
{
    return qHashMulti(qHashRange(preset.colors.begin(), preset.colors.end(), seed), preset.id, preset.name,
                      preset.angle);
}

size_t qHash(const Backdrop& backdrop, size_t seed)
{
    // At most one of the two tests matches. A transparent fill has no data and leaves the seed as
    // it was.
    if (const auto* preset = std::get_if<GradientPreset>(&backdrop.fill))
        seed = qHash(*preset, seed);
    if (const auto* color = std::get_if<RGBAColor>(&backdrop.fill))
        seed = qHash(*color, seed);
    return qHashMulti(seed, backdrop.padding, backdrop.cornerRadius, backdrop.shadow, int(backdrop.aspect));
}

} // namespace Fennimor
