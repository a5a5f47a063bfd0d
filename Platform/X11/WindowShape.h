#pragma once

#include <QRegion>

#include <optional>

class QWindow;

// Two parties shape a panel: its owner gives it an outline, and a capture makes it vanish for a moment.
namespace Platform::X11 {

void setOutline(QWindow* window, const std::optional<QRegion>& pixels);
/// A vanished window shows nothing, yet stays mapped: it keeps its focus and its place, and Qt notices nothing.
void setVanished(QWindow* window, bool isVanished);

} // namespace Platform::X11
