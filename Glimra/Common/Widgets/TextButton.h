#pragma once

#include "Glimra/Common/Widgets/Ink.h"
#include "Glimra/Common/Widgets/PlainButton.h"

namespace Glimra {

/// A button that shows only its text. Contents margins or a fixed size give it more room.
class TextButton : public PlainButton {
    Q_OBJECT

public:
    TextButton(const QString& title, const QFont& font, Ink ink, QWidget* parent = nullptr);

    /// Fills the button with its ink at this opacity.
    void setFillOpacity(qreal opacity) { fillOpacity_ = opacity; }

    QSize sizeHint() const override;

private:
    void paintFace(QPainter& painter) override;

    Ink ink_;
    qreal fillOpacity_ = 0;
};

} // namespace Glimra
