#include "Platform/X11/WindowShape.h"

#include "Platform/X11/Windows.h"

#include <QVariant>
#include <QWindow>

namespace Platform::X11 {
namespace {

constexpr auto outlineProperty = "glimraOutline";
constexpr auto vanishedProperty = "glimraVanished";

void applyShape(QWindow* window)
{
    if (!window->handle())
        return;
    std::optional<QRegion> shape;
    if (window->property(vanishedProperty).toBool())
        shape = QRegion();
    else if (const QVariant outline = window->property(outlineProperty); outline.isValid())
        shape = outline.value<QRegion>();
    setShape(static_cast<xcb_window_t>(window->winId()), XCB_SHAPE_SK_BOUNDING, shape);
    xcb_flush(connection());
}

} // namespace

void setOutline(QWindow* window, const std::optional<QRegion>& pixels)
{
    window->setProperty(outlineProperty, pixels ? QVariant(*pixels) : QVariant());
    applyShape(window);
}

void setVanished(QWindow* window, bool isVanished)
{
    window->setProperty(vanishedProperty, isVanished);
    applyShape(window);
}

} // namespace Platform::X11
