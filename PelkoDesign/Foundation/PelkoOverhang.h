#pragma once

#include "PelkoDesign/Foundation/PelkoComponent.h"

/// Shows what a component paints beyond its bounds, where Qt would clip it. It lies over the component as a child of
/// the window, or of the scrolling area that holds the component, and takes no input.
class PelkoOverhang : public QWidget {
    Q_OBJECT

public:
    explicit PelkoOverhang(PelkoComponent* component);

    void setReach(const QMarginsF& reach);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    void watch(const QList<QPointer<QWidget>>& widgets);

    PelkoComponent* component_;
    QMargins reach_;
    QList<QPointer<QWidget>> watched_;
};
