/*
 * Stores a role as a property on the widget, from which an accessibility factory later builds the
 * interface.
 */
#include "Glimra/Common/Widgets/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace Glimra {
namespace {

constexpr auto roleProperty = "glimraAccessibleRole";

QAccessibleInterface* describe(const QString& /*className*/, QObject* object)
{
    // Null leaves the object to other factories.
    const QVariant role = object->isWidgetType() ? object->property(roleProperty) : QVariant();
    return role.isValid() ? new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()))
                          : nullptr;
}

} // namespace

void setAccessibleRole(QWidget& widget, QAccessible::Role role)
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(describe);
    widget.setProperty(roleProperty, int(role));
}

} // namespace Glimra
