#pragma once

#include <QCoreApplication>

#include <system_error>

/// Opening at login, as an autostart entry in the user's configuration. Nothing else remembers the choice.
namespace Platform::LoginItem {

/// False too when the user switched the entry off in the desktop's own settings.
bool isEnabled();
[[nodiscard]] std::error_code setEnabled(bool enabled,
                                         const QString& program = QCoreApplication::applicationFilePath());

} // namespace Platform::LoginItem
