#pragma once

#include <QWidget>

namespace Glimra {

/// A thin line between groups.
class Divider : public QWidget {
public:
    explicit Divider(Qt::Orientation orientation, QWidget* parent = nullptr);

private:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Glimra
