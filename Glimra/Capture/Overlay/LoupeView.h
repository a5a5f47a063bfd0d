#pragma once

#include "Fennimor/Marks/RGBAColor.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace Glimra {

/// Shows the pixels around the pointer enlarged, with a reading and the colour of the one in the middle. It takes no
/// events.
class LoupeView : public QWidget {
    Q_OBJECT

public:
    LoupeView(QImage still, QWidget* parent);

    /// `reading` is a place or a size in points.
    void setReading(QPoint pixel, const QString& reading, std::optional<Fennimor::RGBAColor> color);

private:
    void paintEvent(QPaintEvent* event) override;
    void drawPixels(QPainter& painter) const;
    void drawTexts(QPainter& painter) const;

    QImage still_;
    QPoint pixel_;
    QString reading_;
    std::optional<Fennimor::RGBAColor> color_;
};

} // namespace Glimra
