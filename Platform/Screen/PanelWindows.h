#pragma once

#include <QColor>
#include <QRegion>

#include <optional>

class QWindow;

// What a window that bypasses the window manager has to do for itself. Regions are in the window's own pixels. Away
// from X11, these do nothing.
namespace Platform {

/// Keeps the window above ordinary ones, and asks the compositor to give it no shadow.
void setUpPanel(QWindow* window);
void raisePanel(QWindow* window);
/// Has the server fill the window with a colour wherever it shows, with nothing painted by the program. The window
/// has to be made, and have an alpha channel for a translucent colour.
void setPanelBackground(QWindow* window, const QColor& colour);
/// Cuts the window to a region; none gives it its rectangle again.
void setPanelOutline(QWindow* window, const std::optional<QRegion>& outline);
/// Clicks and the wheel outside the region go to what lies below.
void setPanelInputRegion(QWindow* window, const QRegion& region);
/// Shows only under a compositor.
void setPanelOpacity(QWindow* window, double opacity);
/// The whole window is being drawn, to be sent after every request made so far: what the server asked to have drawn
/// again until now needs nothing more.
void setPanelDrawnWhole(QWindow* window);
/// Returns once the server has read every frame sent to our windows so far, which it does only when it comes to each:
/// until then their buffers' memory is still in use.
void awaitPanelFrames();

} // namespace Platform
