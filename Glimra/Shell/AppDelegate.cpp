#include "Glimra/Shell/AppDelegate.h"

#include "Dorravan/Text/TextReader.h"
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
}

void AppDelegate::reopen() {}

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

void AppDelegate::startAreaShot()
{
    overlay_.start(ShotMode::area);
}

void AppDelegate::startCountdown()
{
    if (screen_.isPermitted())
        countdown_.start();
}

} // namespace Glimra
