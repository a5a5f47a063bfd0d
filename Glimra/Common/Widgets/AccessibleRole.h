#pragma once

#include <QAccessible>

namespace Glimra {

/// Says what a widget that draws itself is to a screen reader. Call it before giving the widget a name.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

} // namespace Glimra
