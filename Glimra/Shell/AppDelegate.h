#pragma once

#include "Glimra/Capture/OverlayController.h"
#include "Glimra/Editor/EditorWindow.h"
#include "Glimra/Shell/Countdown.h"
#include "Glimra/Shell/FirstRun/FirstRunWindow.h"
#include "Glimra/Shell/HotKeyCommands.h"
#include "Glimra/Shell/Settings/SettingsWindow.h"
#include "Glimra/Shell/StatusIcon.h"
#include "Glimra/Shell/StatusMenu.h"

namespace Glimra {

/// The running program: it owns the tray icon, the hot keys and the windows, carries out their commands, and connects
/// what the modules below have to tell each other.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    explicit AppDelegate(Platform::ScreenCapture& screen);
    ~AppDelegate() override;

    void launch();
    /// The user started the program again.
    void reopen();
    /// Ends with `readyToEnd`, once nothing can be lost.
    void quit();

    /// Each is made on first use, and kept.
    void showSettingsWindow();
    void showFirstRunWindow();

signals:
    void readyToEnd();
    /// The user chose to keep the program running after all.
    void quitCalledOff();
    /// A new instance should take over from this one, which then quits.
    void relaunchRequested();

private:
    /// For the keys that every window has.
    void listenTo(const AppWindow& window);
    void run(ShortcutName command);
    void startAreaShot();
    void startCountdown();
    /// Made the first time that something is to be shown in it.
    EditorWindow& editorWindow();

    Platform::ScreenCapture& screen_;
    OverlayController overlay_;
    StatusMenu menu_;
    StatusIcon icon_{menu_};
    HotKeyCommands hotKeys_;
    Countdown countdown_;
    std::unique_ptr<SettingsWindow> settingsWindow_;
    std::unique_ptr<FirstRunWindow> firstRunWindow_;
    std::unique_ptr<EditorWindow> editorWindow_;
};

} // namespace Glimra
