#include "Glimra/Shell/AppDelegate.h"

#include "Dorravan/Text/TextReader.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Delivery/DeliveryEvents.h"
#include "Glimra/Delivery/Library.h"
#include "Glimra/Delivery/Output.h"
#include "Platform/SessionEvents.h"

namespace Glimra {

AppDelegate::AppDelegate(Platform::ScreenCapture& screen)
    : screen_(screen)
    , overlay_(screen)
{
    connect(&hotKeys_, &HotKeyCommands::pressed, this, &AppDelegate::run);
    connect(&menu_, &StatusMenu::commandChosen, this, &AppDelegate::run);
    connect(&menu_, &StatusMenu::countdownChosen, this, &AppDelegate::startCountdown);
    connect(&menu_, &StatusMenu::quitChosen, this, &AppDelegate::quit);
    connect(&menu_, &StatusMenu::settingsChosen, this, &AppDelegate::showSettingsWindow);
    connect(&overlay_, &OverlayController::permissionMissing, this, &AppDelegate::showFirstRunWindow);
    connect(&overlay_, &OverlayController::shotTaken, this, [this] {
        if (firstRunWindow_)
            firstRunWindow_->close();
    });
    connect(&countdown_, &Countdown::finished, this, &AppDelegate::startAreaShot);
    connect(&DeliveryEvents::shared(), &DeliveryEvents::confirmed, &icon_, &StatusIcon::flash);
}

AppDelegate::~AppDelegate()
{
    Output::removeDragFolder();
}

void AppDelegate::launch()
{
    Output::removeDragFolder();
    // It has to be listening before the first capture.
    Platform::SessionEvents::shared();
    Library::shared().catchUp();
    QThreadPool::globalInstance()->start(Dorravan::TextReader::warmUp);
    if (!screen_.isPermitted() || !Prefs::shared().firstRunDone())
        showFirstRunWindow();
}

void AppDelegate::reopen()
{
    if (!AppWindow::openWindows().isEmpty())
        return;
    if (!screen_.isPermitted())
        return showFirstRunWindow();
    run(ShortcutName::history);
}

void AppDelegate::showSettingsWindow()
{
    if (!settingsWindow_) {
        settingsWindow_ = std::make_unique<SettingsWindow>();
        settingsWindow_->centreOnScreen();
        listenTo(*settingsWindow_);
    }
    AppWindow::present(settingsWindow_.get());
}

void AppDelegate::showFirstRunWindow()
{
    if (!firstRunWindow_) {
        firstRunWindow_ = std::make_unique<FirstRunWindow>(screen_);
        firstRunWindow_->centreOnScreen();
        listenTo(*firstRunWindow_);
        connect(firstRunWindow_.get(), &FirstRunWindow::areaShotRequested, this, &AppDelegate::startAreaShot);
        connect(firstRunWindow_.get(), &FirstRunWindow::relaunchRequested, this, &AppDelegate::relaunchRequested);
    }
    AppWindow::present(firstRunWindow_.get());
}

void AppDelegate::quit()
{
    countdown_.cancel();
    overlay_.finishOrClose();
    Library::shared().waitForPending(this, [this] { emit readyToEnd(); });
}

void AppDelegate::run(ShortcutName command)
{
    switch (command) {
    case ShortcutName::area:
        return startAreaShot();
    case ShortcutName::window:
        return overlay_.start(ShotMode::window);
    case ShortcutName::scroll:
        return overlay_.start(ShotMode::scroll);
    case ShortcutName::text:
        return overlay_.start(ShotMode::text);
    case ShortcutName::screen:
        return overlay_.start(OverlayController::WholeScreen{});
    case ShortcutName::last:
        return overlay_.start(OverlayController::LastArea{});
    case ShortcutName::history:
        return;
    }
}

void AppDelegate::listenTo(const AppWindow& window)
{
    connect(&window, &AppWindow::settingsRequested, this, &AppDelegate::showSettingsWindow);
    connect(&window, &AppWindow::quitRequested, this, &AppDelegate::quit);
}

void AppDelegate::startAreaShot()
{
    overlay_.start(ShotMode::area);
}

void AppDelegate::startCountdown()
{
    countdown_.cancel();
    if (!screen_.isPermitted())
        return showFirstRunWindow();
    countdown_.start();
}

} // namespace Glimra
