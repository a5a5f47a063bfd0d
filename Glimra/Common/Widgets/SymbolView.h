#pragma once

#include "Glimra/Common/Widgets/Ink.h"

#include <QWidget>

namespace Glimra {

/// A symbol in a layout, sized to go with text of the given size.
class SymbolView : public QWidget {
public:
    SymbolView(QString symbol, qreal fontSize, Ink ink, QWidget* parent = nullptr);

private:
    void paintEvent(QPaintEvent* event) override;

    QString symbol_;
    Ink ink_;
};

} // namespace Glimra
