#pragma once

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Widgets/Ink.h"

#include <QLabel>

namespace Glimra {

/// Text that is never taken for markup, in one of the look's colours, at the leading edge of the interface whatever
/// its own script.
class Label : public QLabel {
    Q_OBJECT

public:
    Label(const QString& text, const QFont& font, Ink ink = Look::primaryText, QWidget* parent = nullptr);

    void setInk(Ink ink);
    /// Keeps the text on one line, which gives way when there is too little room.
    void setElideMode(Qt::TextElideMode mode);
    /// For the user's own text, such as a window's title: each line keeps its own writing direction, so that it is
    /// cut off and punctuated at its own end, but stands at the leading edge of the interface all the same.
    void setKeepsOwnDirection(bool keeps);

    QSize minimumSizeHint() const override;

private:
    void paintEvent(QPaintEvent* event) override;

    Ink ink_;
    Qt::TextElideMode elideMode_ = Qt::ElideNone;
    bool keepsOwnDirection_ = false;
};

} // namespace Glimra
