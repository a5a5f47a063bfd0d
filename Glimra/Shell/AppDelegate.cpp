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
    connect(&DeliveryEvents::shared(), &DeliveryEvents::editRequested, this,
            [this](const auto& document, const auto& item) { editorWindow().show(document, item); });
    connect(&DeliveryEvents::shared(), &DeliveryEvents::openRequested, this,
            [this](QUuid id) { editorWindow().open(id); });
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

void AppDelegate::reopen()
{
    if (AppWindow::openWindows().isEmpty() && screen_.isPermitted())
        editorWindow().openHistory();
}

void AppDelegate::quit()
{
    countdown_.cancel();
    // A capture that is cut short goes to the editor, whose prompt then asks about it too.
    overlay_.finishOrClose();
    Library::shared().waitForPending(this, [this] {
        if (!editorWindow_) {
            emit readyToEnd();
            return;
        }
        editorWindow_->confirmQuit([this](bool mayQuit) {
            if (mayQuit)
                emit readyToEnd();
        });
    });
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
        return editorWindow().openHistory();
    }
}

void AppDelegate::startAreaShot()
{
    overlay_.start(ShotMode::area);
}

EditorWindow& AppDelegate::editorWindow()
{
    if (!editorWindow_) {
        editorWindow_ = std::make_unique<EditorWindow>();
        connect(editorWindow_.get(), &EditorWindow::areaShotRequested, this, &AppDelegate::startAreaShot);
        connect(editorWindow_.get(), &AppWindow::quitRequested, this, &AppDelegate::quit);
    }
    return *editorWindow_;
}

void AppDelegate::startCountdown()
{
    if (screen_.isPermitted())
        countdown_.start();
}

} // namespace Glimra
