/*
 * A PlainButton whose face is a symbol over its text; setFace replaces both, while the size hint
 * depends on the title alone.
 */
#pragma once

#include "Glimra/Common/Widgets/PlainButton.h"

namespace Glimra {

/// A symbol above a short title.
class NamedButton : public PlainButton {
    Q_OBJECT

public:
    NamedButton(const QString& title, const QString& symbol, const QString& help = {}, QWidget* parent = nullptr);

    void setFace(const QString& title, const QString& symbol);

    QSize sizeHint() const override;

private:
    void paintFace(QPainter& painter) override;

    QString symbol_;
};

} // namespace Glimra
