#pragma once

#include <QObject>

#include <functional>

namespace Platform {

/// Runs the action once, from the event loop, as soon as the desktop has a tray of either kind; without one, never.
///
/// Make the tray icon there, and do not ask Qt about the tray before: it looks for a tray on the bus only once, and at
/// login the panel often starts after us.
void whenTrayIsThere(QObject* context, std::function<void()> action);

} // namespace Platform
