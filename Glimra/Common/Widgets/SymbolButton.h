#pragma once

#include "Glimra/Common/Widgets/Ink.h"
#include "Glimra/Common/Widgets/PlainButton.h"

namespace Glimra {

/// A square button that shows only a symbol.
class SymbolButton : public PlainButton {
    Q_OBJECT

public:
    /// `name` is what accessibility calls it, `fontSize` the size of the text that the symbol goes with.
    SymbolButton(QString symbol, const QString& name, int side, qreal fontSize, Ink ink, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {side_, side_}; }

private:
    void paintFace(QPainter& painter) override;

    QString symbol_;
    int side_;
    qreal fontSize_;
    Ink ink_;
};

} // namespace Glimra
