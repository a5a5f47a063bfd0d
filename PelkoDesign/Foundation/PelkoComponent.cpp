/*
 * Keeps a widget in step with its environment and paints it, partly through a second widget for
 * what lies beyond its bounds. Events lead to a comparison with the environment last followed; a
 * difference drops derived state, then refreshes size, picture and accessibility. Both the widget
 * and its overhang paint through the same preparation, so neither draws from an outdated
 * environment.
 */
#include "PelkoDesign/Foundation/PelkoComponent.h"

#include "PelkoDesign/Foundation/PelkoAccessibility.h"
#include "PelkoDesign/Foundation/PelkoOverhang.h"

#include <QPainter>

PelkoComponent::PelkoComponent(QWidget* parent)
    : QWidget(parent)
{
    pelkoInstallAccessibility();
}

PelkoComponent::~PelkoComponent()
{
    // The overhang is a child of some ancestor, so Qt would not delete it along with this widget.
    // If the ancestor went first, the pointer is already null.
    delete overhang_;
}

void PelkoComponent::redraw()
{
    update();
    placeOverhang();
    if (overhang_)
        overhang_->update();
}

void PelkoComponent::valuesChanged()
{
    updateGeometry();
    redraw();
    pelkoAnnounceValue(*this);
}

void PelkoComponent::mirrorIfRightToLeft(QPainter& painter) const
{
    if (!isRightToLeft())
        return;
    // Maps x to width - x: in a widget 100 wide, 10 becomes 90.
    painter.translate(width(), 0);
    painter.scale(-1, 1);
}

bool PelkoComponent::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LayoutDirectionChange:
    case QEvent::LocaleChange:
    case QEvent::PaletteChange:
    case QEvent::ParentChange:
    // An ancestor that gets a new parent tells nobody, but it is shown again.
    case QEvent::Show:
        followEnvironment();
        placeOverhang();
        break;
    case QEvent::Resize:
        placeOverhang();
        break;
    default:
        // The type is registered at run time and cannot be a case label.
        if (event->type() == PelkoEnvironment::changeEvent())
            followEnvironment();
    }
    return QWidget::event(event);
}

void PelkoComponent::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    paint(painter, prepare(painter));
}

void PelkoComponent::followEnvironment()
{
    PelkoEnvironment current = environment();
    if (followed_ == current)
        return;
    // Stored before the calls below, so that a nested look at the same environment ends at the
    // comparison.
    followed_ = std::move(current);
    environmentChanged();
    valuesChanged();
}

void PelkoComponent::placeOverhang()
{
    // An empty reach creates no overhang, but is still passed to an existing one, which then
    // hides.
    const QMarginsF reach = isVisible() && !isWindow() ? overhang() : QMarginsF();
    if (!overhang_ && !reach.isNull())
        overhang_ = new PelkoOverhang(this);
    if (overhang_)
        overhang_->setReach(reach);
}

const PelkoEnvironment& PelkoComponent::prepare(QPainter& painter)
{
    // A widget that is rendered into a picture may never have been shown.
    followEnvironment();
    painter.setRenderHint(QPainter::Antialiasing);
    return *followed_;
}
