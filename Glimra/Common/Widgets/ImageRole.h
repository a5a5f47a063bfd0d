#pragma once

#include <QAccessibleWidget>

namespace Glimra {

/// Makes screen readers take every widget of the class for a picture. Calling it again does no harm.
template <typename View>
void describeAsImage()
{
    QAccessible::installFactory([](const QString& /*className*/, QObject* object) -> QAccessibleInterface* {
        auto* view = qobject_cast<View*>(object);
        return view ? new QAccessibleWidget(view, QAccessible::Graphic) : nullptr;
    });
}

} // namespace Glimra
