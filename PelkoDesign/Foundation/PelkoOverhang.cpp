/*
 * Shows what a component paints beyond its bounds, in a separate widget laid over the nearest
 * ancestor that confines its contents. It watches the component and its ancestors up to that one,
 * and on their changes finds its place again. A mask leaves out the component's own rectangle,
 * which the component paints itself.
 */
#include "PelkoDesign/Foundation/PelkoOverhang.h"

#include <QAbstractScrollArea>
#include <QGraphicsEffect>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

/// Whether all that lies inside `widget` must stay inside it.
bool confines(const QWidget& widget)
{
    const auto* const area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
    const QGraphicsEffect* const effect = widget.graphicsEffect();
    return widget.isWindow() || (area && area->viewport() == &widget) || (effect && effect->isEnabled());
}

int wholePoints(double reach)
{
    constexpr double farthest = 4096;
    // Rounds up so that no edge is cut: 2.2 becomes 3. NaN and negative reaches become 0, and the
    // limit applies before the conversion, where a huge number would not fit an int.
    return reach > 0 ? int(std::ceil(std::min(reach, farthest))) : 0;
}

} // namespace

PelkoOverhang::PelkoOverhang(PelkoComponent* component)
    : component_(component)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A splitter would take it for one of its panes.
    setAttribute(Qt::WA_NoChildEventsForParent);
}

void PelkoOverhang::setReach(const QMarginsF& reach)
{
    const QMargins whole(wholePoints(reach.left()), wholePoints(reach.top()), wholePoints(reach.right()),
                         wholePoints(reach.bottom()));
    if (std::exchange(reach_, whole) != whole)
        follow();
}

bool PelkoOverhang::eventFilter(QObject* /*watched*/, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide
        || type == PelkoEnvironment::changeEvent())
        follow();
    return false;
}

void PelkoOverhang::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Puts the origin at the component's top left corner, so it can paint in its own coordinates.
    painter.translate(reach_.left(), reach_.top());
    component_->paintOverhang(painter, component_->prepare(painter));
}

void PelkoOverhang::follow()
{
    QWidget* host = component_;
    QList<QPointer<QWidget>> carriers{host};
    // Ends at a window at the latest, so the parent is not null here.
    while (!confines(*host)) {
        host = host->parentWidget();
        carriers << host;
    }
    // Comes before the early return, so that a hidden overhang still hears when it is needed
    // again.
    watch(carriers);

    const bool isNeeded = host != component_ && component_->isVisible() && !reach_.isNull();
    if (!isNeeded) {
        hide();
        return;
    }
    // A new parent also hides the widget, which leads to the raise and show below.
    if (parentWidget() != host)
        setParent(host);
    const QRect inner(component_->mapTo(host, QPoint()), component_->size());
    setGeometry(inner + reach_);
    // The hole is the component in the overhang's coordinates: at (20, 30) with a reach of 5 all
    // round, the overhang sits at (15, 25) and the hole starts at (5, 5).
    setMask(QRegion(rect()) - inner.translated(-pos()));
    if (isHidden()) {
        raise();
        show();
    }
}

void PelkoOverhang::watch(const QList<QPointer<QWidget>>& widgets)
{
    if (widgets == watched_)
        return;
    for (QWidget* const widget : std::as_const(watched_)) {
        // A watched widget may have been destroyed since.
        if (widget)
            widget->removeEventFilter(this);
    }
    watched_ = widgets;
    for (QWidget* const widget : widgets)
        widget->installEventFilter(this);
}
