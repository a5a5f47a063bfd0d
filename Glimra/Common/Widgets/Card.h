#pragma once

#include "Glimra/Common/Painting.h"

#include <QPointer>
#include <QWidget>

#include <chrono>

namespace Glimra {

/// A rounded plate for controls that float over something else. It shows the arrow cursor, and clicks between its
/// controls do not reach what lies below.
class Card : public QWidget {
    Q_OBJECT

public:
    enum class Style {
        surface, ///< Follows the appearance.
        hud, ///< Dark and translucent in either appearance.
    };

    Card(Style style, qreal cornerRadius, QWidget* parent = nullptr);
    ~Card() override;

    /// Casts a shadow on the parent widget, outside the card's own rectangle.
    void setShadow(const Shadow& shadow);
    /// Shows the card, fading it in with its shadow.
    void fadeIn(std::chrono::milliseconds duration);

protected:
    /// Takes the size that its layout asks for, at once, so that a host can place it before it is shown.
    void fit();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class ShadowView;

    void placeShadow();

    Style style_;
    qreal cornerRadius_;
    QPointer<ShadowView> shadow_; ///< A sibling, which the parent may delete first.
};

} // namespace Glimra
