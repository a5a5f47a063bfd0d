#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

namespace Glimra {

/// An on and off switch. Only the user's own clicks and keys emit `clicked`; `setChecked` is silent but for `toggled`.
class Switch : public QAbstractButton {
    Q_OBJECT

public:
    explicit Switch(const QString& accessibleName, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

private:
    void slide();

    QVariantAnimation knob_; ///< From 0, off, to 1, on.
};

} // namespace Glimra
