#include "PelkoDesign/Motion/PelkoVeil.h"

#include <QGraphicsEffect>
#include <QPainter>
#include <QVBoxLayout>

class PelkoVeil::Effect : public QGraphicsEffect {
public:
    double opacity = 1;
    double share = 1;
    bool isRightToLeft = false;

    /// Qt paints nothing behind an opaque widget, even one under a veil, unless that widget has an effect of its own.
    /// An idle one will do.
    static void showThroughOpaqueChildren(const QWidget& veil)
    {
        for (QWidget* const child : veil.findChildren<QWidget*>()) {
            const bool isOpaque = child->autoFillBackground() || child->testAttribute(Qt::WA_OpaquePaintEvent);
            if (!isOpaque || child->graphicsEffect())
                continue;
            auto* const idle = new Effect;
            idle->setEnabled(false);
            child->setGraphicsEffect(idle);
        }
    }

protected:
    void draw(QPainter* painter) override
    {
        QPoint offset;
        const QPixmap content = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
        const QRectF whole = sourceBoundingRect();
        const double covered = (1 - share) * whole.width();

        painter->save();
        painter->setClipRect(isRightToLeft ? whole.adjusted(covered, 0, 0, 0) : whole.adjusted(0, 0, -covered, 0),
                             Qt::IntersectClip);
        painter->setOpacity(opacity);
        painter->drawPixmap(offset, content);
        painter->restore();
    }
};

PelkoVeil::PelkoVeil(QWidget* content, QWidget* parent)
    : PelkoComponent(parent)
    , effect_(new Effect)
{
    effect_->setEnabled(false);
    setGraphicsEffect(effect_);

    auto* const layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(content);
}

void PelkoVeil::uncover(double opacity, double share)
{
    effect_->opacity = opacity;
    effect_->share = share;
    effect_->isRightToLeft = isRightToLeft();
    effect_->update();

    const bool covers = opacity < 1 || share < 1;
    if (covers)
        Effect::showThroughOpaqueChildren(*this);
    if (covers == effect_->isEnabled())
        return;
    effect_->setEnabled(covers);
    // What the content paints beyond its bounds has to come under the veil, and out again.
    PelkoEnvironment::notify(this);
}
