/*
 * A card paints its own background, while its shadow is a separate widget beneath it, because a
 * widget cannot paint outside its own bounds. The shadow is a sibling, so the card's events drive
 * `placeShadow`, which brings parent, place, stacking and visibility into line each time.
 */
#include "Glimra/Common/Widgets/Card.h"

#include "Glimra/Common/Look.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QPainter>
#include <QPropertyAnimation>

namespace Glimra {
namespace {

void fadeInWidget(QWidget& widget, std::chrono::milliseconds duration)
{
    // The widget owns the effect and the effect owns the animation, so removing the effect at the
    // end frees both. The queued connection puts that off until the animation has finished
    // emitting its signal.
    auto* effect = new QGraphicsOpacityEffect(&widget);
    widget.setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(int(duration.count()));
    // An effect paints through a picture of its own, which costs time and blurs text at fractional scales.
    QObject::connect(
        fade, &QPropertyAnimation::finished, &widget, [&widget] { widget.setGraphicsEffect(nullptr); },
        Qt::QueuedConnection);
    fade->start();
}

} // namespace

class Card::ShadowView : public QWidget {
public:
    ShadowView(const Shadow& shadow, qreal cornerRadius)
        : shadow_(shadow)
        , cornerRadius_(cornerRadius)
    {
        // The shadow reaches beyond the card, and clicks there belong to what lies below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void surround(const QRect& card) { setGeometry(card.marginsAdded(shadow_.reach())); }

private:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        drawShadow(painter, rect().marginsRemoved(shadow_.reach()), cornerRadius_, shadow_);
    }

    Shadow shadow_;
    qreal cornerRadius_;
};

Card::Card(Style style, qreal cornerRadius, QWidget* parent)
    : QWidget(parent)
    , style_(style)
    , cornerRadius_(cornerRadius)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Clicks on the card do not go on to the parent behind it.
    setAttribute(Qt::WA_NoMousePropagation);
    setCursor(Qt::ArrowCursor);
}

Card::~Card()
{
    // The shadow is no child of the card, so it would otherwise outlive it.
    delete shadow_;
}

void Card::setShadow(const Shadow& shadow)
{
    delete shadow_;
    shadow_ = new ShadowView(shadow, cornerRadius_);
    placeShadow();
}

void Card::fadeIn(std::chrono::milliseconds duration)
{
    fadeInWidget(*this, duration);
    if (shadow_)
        fadeInWidget(*shadow_, duration);
    // Shown after the fades have started, so that the card does not flash up opaque first.
    show();
}

void Card::fit()
{
    // Needs a layout to be set. The constraint fixes the card to the layout's size hint, and
    // invalidating first makes that hint be reckoned afresh.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->invalidate();
    layout()->activate();
}

bool Card::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::HideToParent:
    case QEvent::ParentChange:
    case QEvent::ZOrderChange:
        placeShadow();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void Card::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (style_ == Style::hud)
        fillRounded(painter, rect(), cornerRadius_, Look::hudBackground());
    else
        drawCard(painter, rect(), cornerRadius_);
}

void Card::placeShadow()
{
    if (!shadow_)
        return;
    // The parent comes first, since stacking works only among siblings, and visibility last, since
    // a change of parent hides a widget.
    if (shadow_->parentWidget() != parentWidget())
        shadow_->setParent(parentWidget());
    shadow_->surround(geometry());
    shadow_->stackUnder(this);
    // `isHidden` tells whether the card itself was hidden, so a shadow can be readied while the
    // parent is not on screen yet.
    shadow_->setVisible(parentWidget() && !isHidden());
}

} // namespace Glimra
