/*
 * Wraps a control in a widget of the control's size that stops mouse events from going on to its
 * parent.
 */
#include "Glimra/Common/Panels/ControlHost.h"

#include <QVBoxLayout>

namespace Glimra {

ControlHost::ControlHost(QWidget* control, QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_NoMousePropagation);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    // Resizes the host whenever the layout's size hint changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(control);
    adjustSize();
}

} // namespace Glimra
