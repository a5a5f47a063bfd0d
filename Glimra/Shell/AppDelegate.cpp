/*
 * Turns the signals of the hot keys, the tray menu, the countdown and the windows into captures,
 * windows and finally the end of the program. Members are connected in the constructor; windows
 * are made on demand and connected at that moment. Commands from the keys and the menu meet in
 * `run`, while a window or the countdown asks for an area shot directly. Quitting goes in steps:
 * the capture is ended, the library's pending work is waited for, the editor is asked, and a
 * signal then reports the outcome.
 */
#include "Glimra/Shell/AppDelegate.h"

#include "Dorravan/Text/TextReader.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Delivery/DeliveryEvents.h"
#include "Glimra/Delivery/Library.h"
#include "Glimra/Delivery/Output.h"
#include "Glimra/Delivery/Receipt.h"
#include "Platform/Process/Memory.h"
#include "Platform/SessionEvents.h"
#include "Platform/Tray.h"

using namespace Qt::StringLiterals;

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
        // With a shot taken, the first-run window has served its purpose; it may also never have
        // been made.
        if (firstRunWindow_)
            firstRunWindow_->close();
    });
    connect(&overlay_, &OverlayController::idle, this, [] {
        // A reading that somebody waits for loads the recogniser again; the history's own are never in a hurry.
        QThreadPool::globalInstance()->start([] {
            // The recogniser goes first, so that what it held is already free when memory is given
            // back.
            Dorravan::TextReader::unload();
            Platform::Memory::giveBack();
        });
    });
    connect(&countdown_, &Countdown::finished, this, &AppDelegate::startAreaShot);
    connect(&Platform::Tray::shared(), &Platform::Tray::stateChanged, this, [](Platform::Tray::State state) {
        if (state == Platform::Tray::State::missing)
            Receipt::report(Fennimor::Error(Platform::TrayError::missing,
                                            u"the desktop has no tray: no system tray and no status notifier host"_s));
    });
    connect(&DeliveryEvents::shared(), &DeliveryEvents::confirmed, &icon_, &StatusIcon::flash);
    // The editor is asked for inside the lambda, so it is made at the first request and not while
    // connecting.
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
    // The destructor removes the folder too, but a run that ended without it leaves the folder to
    // the next launch.
    Output::removeDragFolder();
    // It has to be listening before the first capture.
    Platform::SessionEvents::shared();
    Library::shared().catchUp();
    QThreadPool::globalInstance()->start(Dorravan::TextReader::warmUp);
    // Either condition is enough. A permission that has gone missing brings the window back even
    // after a finished first run, and with the permission given but the first run unfinished the
    // window opens at its ready stage.
    if (!screen_.isPermitted() || !Prefs::shared().firstRunDone())
        showFirstRunWindow();
}

void AppDelegate::reopen()
{
    // A window is already there to work with, so starting the program again changes nothing. With
    // none open, the permission decides between the first-run window and the history.
    if (!AppWindow::openWindows().isEmpty())
        return;
    if (!screen_.isPermitted())
        return showFirstRunWindow();
    run(ShortcutName::history);
}

void AppDelegate::showSettingsWindow()
{
    // Centring and connecting belong to the making alone: connecting again on a later call would
    // deliver each request twice.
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
    // Stopped first, because a countdown that ran out during the wait below would start a new
    // capture.
    countdown_.cancel();
    // A capture that is cut short goes to the editor, whose prompt then asks about it too.
    overlay_.finishOrClose();
    Library::shared().waitForPending(this, [this] {
        // Looked up after the wait and not before it, since the capture that was cut short may
        // have made the editor. Without an editor there is nobody to ask.
        if (!editorWindow_) {
            emit readyToEnd();
            return;
        }
        // Either answer sends a signal, so that whoever requested the quit also learns that it
        // will not come. The countdown and the capture are over by then and do not resume.
        editorWindow_->confirmQuit([this](bool mayQuit) {
            if (mayQuit)
                emit readyToEnd();
            else
                emit quitCalledOff();
        });
    });
}

void AppDelegate::run(ShortcutName command)
{
    // There is no default case, so a compiler that checks switches over enums can point at a
    // command added without one.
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

void AppDelegate::listenTo(const AppWindow& window)
{
    connect(&window, &AppWindow::settingsRequested, this, &AppDelegate::showSettingsWindow);
    connect(&window, &AppWindow::quitRequested, this, &AppDelegate::quit);
}

void AppDelegate::startAreaShot()
{
    overlay_.start(ShotMode::area);
}

EditorWindow& AppDelegate::editorWindow()
{
    // `quit` reads the member itself and does not call this, or else quitting would make an editor
    // just to question it.
    if (!editorWindow_) {
        editorWindow_ = std::make_unique<EditorWindow>();
        connect(editorWindow_.get(), &EditorWindow::areaShotRequested, this, &AppDelegate::startAreaShot);
        connect(editorWindow_.get(), &EditorWindow::countdownRequested, this, &AppDelegate::startCountdown);
        listenTo(*editorWindow_);
    }
    return *editorWindow_;
}

void AppDelegate::startCountdown()
{
    // Cancelled before the permission is looked at, so an old countdown does not go on behind the
    // first-run window.
    countdown_.cancel();
    if (!screen_.isPermitted())
        return showFirstRunWindow();
    countdown_.start();
}

} // namespace Glimra
