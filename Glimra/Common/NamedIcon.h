#pragma once

#include <QIcon>

namespace Glimra {

/// A picture that also carries the name of the desktop's icon that means the same.
///
/// Where another program draws our menu (a tray that shows it from the bus), it gets the name and takes that icon
/// from its own theme, in its menu's colours; a picture of ours would be in our colours, which need not be its. Where
/// Qt draws the menu, the picture is drawn.
QIcon namedIcon(const QIcon& picture, const QString& themeName);

} // namespace Glimra
