#pragma once

#include <QWidget>

namespace Glimra {

class Label;
class MainButton;

/// What stands beside the list while no shot is open: how to take the first shot, or where to choose one.
class EmptyState : public QWidget {
    Q_OBJECT

public:
    explicit EmptyState(QWidget* parent = nullptr);

signals:
    void areaShotRequested();

private:
    void follow();

    Label* choose_;
    Label* noShots_;
    Label* hint_;
    MainButton* takeShot_;
};

} // namespace Glimra
