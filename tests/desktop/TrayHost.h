#pragma once

#include "tests/desktop/BusService.h"

#include <QImage>
#include <QMutex>

namespace Testing {

struct TrayMenuItem {
    int id = 0;
    /// "-" for a separator.
    QString label;
    /// As the menu protocol spells it, such as "Control+Shift+4".
    QString shortcut;
    bool isEnabled = true;
    bool hasIcon = false;
    /// Of the panel's icon theme, for an icon that the panel draws itself; empty for a picture that comes with the
    /// item.
    QString iconName;
};

/// Stands in for a panel that shows tray icons through the bus, and uses the latest icon as the user would.
class TrayHost {
public:
    explicit TrayHost(const QDBusConnection& bus);

    bool hasIcon() const;
    /// In its largest size.
    QImage icon() const;
    QString toolTip() const;

    /// The items that a panel would show now.
    QList<TrayMenuItem> openMenu() const;
    /// Opens the menu and chooses the item. False when there is none of that name.
    [[nodiscard]] bool trigger(const QString& label) const;
    void leftClick() const;

private:
    QVariantList answer(const QDBusMessage& call);
    QString itemService() const;
    QVariant itemProperty(const QString& name) const;
    QVariantList callMenu(const QString& method, const QVariantList& arguments) const;

    QDBusConnection bus_;
    mutable QMutex mutex_;
    QString itemService_;
    BusService watcher_;
};

} // namespace Testing
