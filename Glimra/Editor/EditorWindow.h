#pragma once

#include "Glimra/Common/AppWindow.h"
#include "Glimra/Editor/Editor.h"

#include <QMessageBox>
#include <QPointer>

#include <deque>

namespace Glimra {

class EditorCommands;

/// The one window of the editor. Closing hides it and lets go of the shot; the search text stays.
///
/// Whatever would drop the shown shot (closing, another shot, quitting) waits its turn at the close prompt, so nothing
/// that arrives while the prompt is up gets lost or overtakes it.
class EditorWindow : public AppWindow {
    Q_OBJECT

public:
    EditorWindow();
    ~EditorWindow() override;

    Editor& editor() { return editor_; }
    EditorCommands& commands() { return *commands_; }

    // These three present the window.

    /// `item` is the shot's record, if the history kept it.
    void show(const Dorravan::ShotDocument& document, const std::optional<Dorravan::HistoryItem>& item);
    void open(QUuid id);
    /// With the newest shot, unless one is shown already.
    void openHistory();

    /// Answers, exactly once and perhaps much later, whether the program may end: the marks are in the history, or
    /// the user has copied them or given them up. It waits for the library's pending work, so hold none meanwhile.
    void confirmQuit(std::function<void(bool mayQuit)> answer);

    /// The close prompt while it is up.
    QMessageBox* prompt() const { return prompt_; }

signals:
    /// The button of the empty editor.
    void areaShotRequested();
    /// From the menu bar, on a desktop without a tray.
    void countdownRequested();

private:
    /// What has become of the shown shot's marks.
    enum class Verdict {
        safe, ///< They are kept, or the history will keep them.
        released, ///< The user copied them, or gave them up.
        stay, ///< The shot stays as it is.
    };
    using Continuation = std::function<void(Verdict)>;

    void confirmClose(Continuation next);
    void askFirstInLine();
    void promptFirstInLine();
    void answerFirstInLine(Verdict verdict);
    void replaceShot(std::function<void()> replace);
    enum class Placement { kept, centred };
    /// Keeps the window and its frame within the screen's free area, and lets the smallest size give way to it.
    /// Returns whether it asked for another place or size.
    bool fitScreen(Placement placement);
    void floatIfTiled();
    void saveFrame();

    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Editor editor_;
    EditorCommands* commands_; ///< A child.
    std::deque<Continuation> line_;
    QPointer<QMessageBox> prompt_;
    bool mayClose_ = false;
    /// How to fit the window again once the window manager has framed it.
    std::optional<Placement> unframedFit_;
    /// Fits made since the frame came; a manager that keeps moving the window elsewhere has the last word after these.
    int framedFits_ = 0;
    static constexpr int mostFramedFits = 3;
    bool hasAskedToFloat_ = false;
};

} // namespace Glimra
