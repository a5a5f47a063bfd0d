#pragma once

#include "Glimra/Common/AppWindow.h"
#include "Platform/Clock.h"

class QBoxLayout;

namespace Platform {
class ScreenCapture;
}

namespace Glimra {

class Label;

/// Walks the user to the first shot: Glimra must be able to see the screen, which takes an X11 login, and then one
/// hot key is all there is to learn. Closing hides it; it keeps its stage for the rest of the run.
class FirstRunWindow : public AppWindow {
    Q_OBJECT

public:
    enum class Stage {
        asking, ///< The screen cannot be seen.
        waiting, ///< The user has been told what to do about it.
        ready,
    };

    static constexpr QSize preferredSize{500, 360};

    explicit FirstRunWindow(Platform::ScreenCapture& screen);

    Stage stage() const { return stage_; }

signals:
    /// After "Take the first shot", once the window has closed.
    void areaShotRequested();
    /// "Reopen Glimra": a new instance should take over from this one.
    void relaunchRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void tick();
    void setStage(Stage stage);
    void showStage();
    void takeFirstShot();
    void followTray();

    Platform::ScreenCapture& screen_;
    Stage stage_;
    QString shortcut_; ///< Of an area shot, as it was when the window was made.

    QWidget* firstBadge_ = nullptr;
    Label* firstDetail_ = nullptr;
    Label* secondBadge_ = nullptr;
    Label* secondTitle_ = nullptr;
    Label* counter_ = nullptr;
    Label* trayNote_ = nullptr;
    QBoxLayout* buttons_ = nullptr;
    Platform::Delay nextTick_;
};

} // namespace Glimra
