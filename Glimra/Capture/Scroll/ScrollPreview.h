#pragma once

#include <QWidget>

namespace Glimra {

/// The box in which a scroll capture shows all that it has stitched.
class ScrollPreview : public QWidget {
public:
    explicit ScrollPreview(QWidget* parent = nullptr);

    /// A picture that leaves room in the box lies against the edge at which it grows. Null shows a symbol.
    void setPicture(const QImage& picture, bool goesUp);

private:
    void paintEvent(QPaintEvent* event) override;

    QImage picture_;
    QImage reduced_; ///< To the box, at `reducedScale_`.
    qreal reducedScale_ = 0;
    bool goesUp_ = false;
};

} // namespace Glimra
