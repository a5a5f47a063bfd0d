/*
 * Gives Qt an accessible interface for components and their overhangs, and reports changes of the
 * spoken value. The factory wraps such a widget, and the wrapper asks the component afresh on each
 * query, so no copy can go stale. The component's exposure steers the answers: an element speaks
 * for itself, a group passes on its children, and a hidden one offers neither.
 */
#include "PelkoDesign/Foundation/PelkoAccessibility.h"

#include "PelkoDesign/Foundation/PelkoComponent.h"
#include "PelkoDesign/Foundation/PelkoOverhang.h"

#include <QAccessibleWidget>

namespace {

using Exposure = PelkoComponent::Exposure;

class AccessibleComponent : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::Role role() const override
    {
        if (exposure() == Exposure::hidden)
            return QAccessible::Whitespace;
        return exposure() == Exposure::children ? QAccessible::Grouping : component()->accessibleRole();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = state.invisible || exposure() == Exposure::hidden;
        state.selected = isElement() && component()->isSelected();
        return state;
    }

    QString text(QAccessible::Text which) const override
    {
        if (!isElement())
            return QAccessibleWidget::text(which);
        if (which == QAccessible::Name)
            return component()->spokenLabel();
        // AT-SPI carries only numbers as values, so screen readers get the spoken value as the description.
        if (which == QAccessible::Value || which == QAccessible::Description)
            return component()->spokenValue();
        return QAccessibleWidget::text(which);
    }

    int childCount() const override { return exposure() == Exposure::children ? QAccessibleWidget::childCount() : 0; }

    QAccessibleInterface* child(int index) const override
    {
        // Elements and hidden components count no children, so this bound also keeps their child
        // widgets from being reached by index.
        return index < childCount() ? QAccessibleWidget::child(index) : nullptr;
    }

    QStringList actionNames() const override
    {
        return isAdjustable() ? QStringList{increaseAction(), decreaseAction()} : QStringList();
    }

    void doAction(const QString& name) override
    {
        // The list is built anew, so a component that was disabled in the meantime ignores the
        // request. A name that passes is one of the two actions, which makes anything but an
        // increase a decrease.
        if (actionNames().contains(name))
            component()->adjust(name == increaseAction() ? 1 : -1);
    }

private:
    /// Null for an overhang, and while a component is being destroyed.
    PelkoComponent* component() const { return qobject_cast<PelkoComponent*>(object()); }
    // The missing component counts as hidden, and the other methods check the exposure before they
    // use `component()`. That check is what keeps them from following a null pointer.
    Exposure exposure() const { return component() ? component()->exposure() : Exposure::hidden; }
    bool isElement() const { return exposure() == Exposure::element; }
    bool isAdjustable() const { return isElement() && component()->isEnabled() && component()->isAdjustable(); }
};

QAccessibleInterface* makeInterface(const QString& /*className*/, QObject* object)
{
    // An overhang gets an interface too, so that it is reported as hidden whitespace and not as a
    // plain widget.
    if (qobject_cast<PelkoComponent*>(object) || qobject_cast<PelkoOverhang*>(object))
        return new AccessibleComponent(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void pelkoInstallAccessibility()
{
    QAccessible::installFactory(makeInterface);
}

void pelkoAnnounceValue(PelkoComponent& component)
{
    if (!QAccessible::isActive() || !component.isVisible() || component.exposure() != Exposure::element)
        return;
    // The description is what changes, because `text` gives the spoken value there.
    QAccessibleEvent event(&component, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
