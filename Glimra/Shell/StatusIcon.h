#pragma once

#include "Platform/Clock.h"

#include <QSystemTrayIcon>

namespace Glimra {

/// Glimra's icon in the tray, from the moment that there is one. Either button opens the menu.
class StatusIcon : public QObject {
public:
    /// The menu must outlive the icon.
    explicit StatusIcon(QMenu& menu);

    /// Shows a checkmark for a moment.
    void flash();
    QString symbol() const { return symbol_; }

private:
    void appear(QMenu& menu);
    void setSymbol(const QString& symbol);

    QString symbol_;
    std::unique_ptr<QSystemTrayIcon> item_;
    Platform::Delay restoring_;
};

} // namespace Glimra
