#pragma once

#include "Glimra/Common/Widgets/PlainButton.h"

namespace Glimra {

/// The prominent button, in the accent colour, with an optional hint at the key that does the same.
class MainButton : public PlainButton {
    Q_OBJECT

public:
    explicit MainButton(const QString& title, QString key = {}, QWidget* parent = nullptr);

    QString key() const { return key_; }

    QSize sizeHint() const override;

private:
    void paintFace(QPainter& painter) override;

    QString key_;
};

} // namespace Glimra
