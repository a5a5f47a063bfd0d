#include "Fennimor/Rendering/CanvasLayout.h"

namespace Fennimor {
namespace {

/// Views and pictures take their size from the canvas, so a damaged file must not make it boundless.
constexpr double widestPadding = 10'000;

Rect visiblePart(const Rect& picture, const std::optional<Rect>& crop, double pixel)
{
    // A crop of exactly one pixel may have lost its last bit on the way from pixels to points.
    const double smallest = pixel * (1 - 1e-9);
    const Rect part = crop.value_or(picture).intersection(picture);
    return part.width() >= smallest && part.height() >= smallest ? part : picture;
}

Size paddedSize(Size picture, const Backdrop& backdrop, double pixel)
{
    const double margins = 2 * std::min(widestPadding, backdrop.padding);
    const Size padded(std::max(pixel, picture.width + margins), std::max(pixel, picture.height + margins));
    const std::optional<double> aspect = ratio(backdrop.aspect);
    if (!aspect)
        return padded;
    if (*aspect > padded.width / padded.height)
        return {padded.height * *aspect, padded.height};
    return {padded.width, padded.width / *aspect};
}

} // namespace

CanvasLayout CanvasLayout::make(Size imageSize, double scale, const std::optional<Rect>& crop,
                                const std::optional<Backdrop>& backdrop)
{
    const double grid = std::max(1.0, scale);
    const Rect visible = visiblePart({Point(), imageSize}, crop, 1 / grid);
    if (!backdrop)
        return {visible.size, {Point(), visible.size}, visible};

    const auto roundedUp = [grid](double length) { return std::ceil(length * grid - 1e-9) / grid; };
    const auto centered = [grid](double outer, double inner) { return std::round((outer - inner) / 2 * grid) / grid; };
    const Size target = paddedSize(visible.size, *backdrop, 1 / grid);
    const Size canvas(roundedUp(target.width), roundedUp(target.height));
    const Point origin(centered(canvas.width, visible.width()), centered(canvas.height, visible.height()));
    return {canvas, {origin, visible.size}, visible};
}

} // namespace Fennimor
