#pragma once

#include "PelkoDesign/Drawing/PelkoText.h"
#include "PelkoDesign/Foundation/PelkoComponent.h"

/// The base of the components that are mostly text. Like a label, one wraps when it is given less width than it asks
/// for, and stands at the leading edge, in the middle of the height, when it is given more.
class PelkoTextView : public PelkoComponent {
    Q_OBJECT

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }

protected:
    explicit PelkoTextView(QWidget* parent);

    /// The size of the content when it may be `width` wide, which can be infinite.
    virtual QSizeF contentSize(double width, const PelkoEnvironment& environment) const = 0;

    /// The top left corner of something of this size, when it stands at the leading edge of `area`.
    QPointF placed(QSizeF size, const QRectF& area) const;
};

/// A text view with an optional caption above a large line.
class PelkoCaptionedView : public PelkoTextView {
    Q_OBJECT

protected:
    using PelkoTextView::PelkoTextView;

    /// Also the name that is spoken.
    void setCaption(const std::optional<QString>& caption);

    virtual QColor captionColor(const PelkoEnvironment& environment) const = 0;
    virtual QSizeF lineSize(const PelkoEnvironment& environment) const = 0;
    virtual void paintLine(QPainter& painter, const QRectF& area, const PelkoEnvironment& environment) = 0;

private:
    QSizeF contentSize(double width, const PelkoEnvironment& environment) const final;
    void paint(QPainter& painter, const PelkoEnvironment& environment) final;
    PelkoText captionText(double width, const PelkoEnvironment& environment) const;

    std::optional<QString> caption_;
};
