#include "Platform/X11/WindowShape.h"

#include "Platform/X11/Properties.h"
#include "Platform/X11/Windows.h"

#include <QVariant>
#include <QWindow>

#include <limits>

namespace Platform::X11 {
namespace {

constexpr auto outlineProperty = "glimraOutline";
constexpr auto vanishedProperty = "glimraVanished";
constexpr auto seeThroughProperty = "glimraSeeThrough";

/// Marco's compositor follows the shapes of the windows that it frames only, so a panel without a shape would still be
/// drawn there whole. It does follow a window's opacity, without fading it; other compositors may fade an opacity.
bool followsShapesOfPanels()
{
    if (selectionOwner(compositorSelection()) == XCB_NONE)
        return true;
    const auto check = readNumber(rootWindow(), atom("_NET_SUPPORTING_WM_CHECK"));
    return !check || !readBytes(*check, atom("_NET_WM_NAME")).contains("(Marco)");
}

/// What Qt itself would write for the window's opacity.
void restoreOpacity(QWindow* window)
{
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (window->opacity() >= 1) {
        xcb_delete_property(connection(), id, atom("_NET_WM_WINDOW_OPACITY"));
        return;
    }
    const auto level = static_cast<uint32_t>(window->opacity() * std::numeric_limits<uint32_t>::max());
    writeNumbers(id, atom("_NET_WM_WINDOW_OPACITY"), XCB_ATOM_CARDINAL, {level});
}

void applySeeThrough(QWindow* window, bool isVanished)
{
    if (isVanished && !followsShapesOfPanels()) {
        window->setProperty(seeThroughProperty, true);
        writeNumbers(static_cast<xcb_window_t>(window->winId()), atom("_NET_WM_WINDOW_OPACITY"), XCB_ATOM_CARDINAL,
                     {0});
    } else if (!isVanished && window->property(seeThroughProperty).toBool()) {
        window->setProperty(seeThroughProperty, QVariant());
        restoreOpacity(window);
    }
}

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
    if (window->handle())
        applySeeThrough(window, isVanished);
    applyShape(window);
}

} // namespace Platform::X11
