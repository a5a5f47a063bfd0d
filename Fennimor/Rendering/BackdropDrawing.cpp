/*
 * Paints a scene on a backdrop in layers that cover one another: first the fill, then the shadow,
 * then the scene inside a rounded frame. Gradient, shadow and picture are made as sprites, tile by
 * tile. paintFramed() serves both the picture itself and the shadow of a scene that is not opaque.
 */
#include "Fennimor/Rendering/BackdropDrawing.h"

#include "Fennimor/Pixels/PixelRect.h"
#include "Fennimor/Rendering/Figures/Outlines.h"
#include "Fennimor/Rendering/Raster/Shadow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

namespace Fennimor {
namespace {

QLinearGradient gradientOver(const Rect& rect, const GradientPreset& preset)
{
    // An infinite or NaN angle would make the direction NaN, so it counts as 0.
    const double angle = std::isfinite(preset.angle) ? qDegreesToRadians(std::fmod(preset.angle, 360)) : 0;
    const Point direction(std::cos(angle), std::sin(angle));
    // Half the rectangle's extent along the direction, so that the end colours land on its
    // outermost points. A 200 by 100 rectangle gives 100 at 0 degrees and 50 at 90.
    const Point half = direction * ((std::abs(rect.width() * direction.x) + std::abs(rect.height() * direction.y)) / 2);

    // A gradient has no more shades than this, and adding a stop costs a search through the others.
    constexpr size_t mostStops = 1024;
    const size_t count = std::min(preset.colors.size(), mostStops);
    // A single colour would otherwise divide by zero. The list must not be empty, which
    // fillBackdrop() checks beforehand.
    const size_t steps = std::max<size_t>(count - 1, 1);
    QLinearGradient gradient(rect.center() - half, rect.center() + half);
    // Beyond the limit, colours are picked evenly and both ends are kept: with 2047 colours, stop
    // 1 takes colour 2 and stop 1023 takes colour 2046.
    for (size_t stop = 0; stop < count; ++stop)
        gradient.setColorAt(double(stop) / double(steps),
                            preset.colors[stop * (preset.colors.size() - 1) / steps].toQColor());
    return gradient;
}

void fillBackdrop(const BackdropFill& fill, const QRect& canvas, const Surface& surface)
{
    if (const auto* color = std::get_if<RGBAColor>(&fill))
        surface.painter.fillRect(surface.area, color->toQColor());
    const auto* preset = std::get_if<GradientPreset>(&fill);
    // A plain colour also leaves here, its fill being done.
    if (!preset || preset->colors.empty())
        return;
    // The gradient spans the canvas, not a tile, so neighbouring tiles continue each other.
    const QBrush gradient = gradientOver(Rect(canvas), *preset);
    surface.drawTiles([&](const QRect& tile) {
        Sprite sprite = Sprite::clear(tile);
        sprite.paint(1, [&](QPainter& painter) { painter.fillRect(tile, gradient); });
        return sprite;
    });
}

/// Paints the scene on a clear sprite, inside a rounded frame. Frame and radius are in the sprite's pixels.
void paintFramed(const Scene& scene, const Rect& frame, double radius, const Surface& like, Sprite& sprite)
{
    const QRect area = sprite.rect() & PixelRect::covering(frame);
    if (area.isEmpty())
        return;
    sprite.paint(
        1, [&](QPainter& painter) { scene.draw({painter, area, like.density, like.enlargesSmoothly, like.cache}); });
    sprite.keepInside(roundedPath(frame, radius));
}

void drawShadow(const Scene& scene, const Backdrop& backdrop, const QRect& picture, const Surface& surface)
{
    constexpr double strongest = 100;
    const double strength = std::min(backdrop.shadow, strongest);
    // A shadow of 0.5 gives drop 9, blur 23 and opacity 0.35.
    const Shadow shadow{.drop = 10 * strength + 4, .blur = 30 * strength + 8, .opacity = 0.3 * strength + 0.2};
    // The caster is given a density and scales up by it, so the frame is first divided by the
    // surface's: 300 pixels at density 2 become 150.
    const Rect frame = Rect(picture).scaled(1 / surface.density);
    const auto caster = [&](Sprite& sprite, double density) {
        // An opaque scene has the outline of its frame, so a black shape will do. Otherwise the
        // scene has to be drawn, because its transparent parts shape the shadow.
        if (scene.isOpaque())
            sprite.paint(density, [&](QPainter& painter) {
                painter.fillPath(roundedPath(frame, backdrop.cornerRadius), Qt::black);
            });
        else
            paintFramed(scene, frame.scaled(density), backdrop.cornerRadius * density, {surface.painter, {}, density},
                        sprite);
    };
    surface.limitedTo(surface.covering(shadow.extent(frame))).drawTiles([&](const QRect& tile) {
        return shadow.cast(tile, surface.density, caster);
    });
}

} // namespace

void drawOnBackdrop(const Scene& scene, const Backdrop& backdrop, const QRect& canvas, const QRect& picture,
                    const Surface& surface)
{
    fillBackdrop(backdrop.fill, canvas, surface);
    // The check matters, because a strength of 0 would still give a shadow of opacity 0.2.
    if (backdrop.shadow > 0)
        drawShadow(scene, backdrop, picture, surface);
    surface.limitedTo(picture).drawTiles([&](const QRect& tile) {
        Sprite sprite = Sprite::clear(tile & picture);
        paintFramed(scene, Rect(picture), backdrop.cornerRadius * surface.density, surface, sprite);
        return sprite;
    });
}

} // namespace Fennimor
