#pragma once

#include "Glimra/Common/AppWindow.h"
#include "Glimra/Editor/Editor.h"

#include <QAction>

class QMenuBar;

namespace Glimra {

/// The commands of the editor's menu bar, enabled by what they would act on. The text ones act on the text field that
/// has the keys; Copy acts on the shot when none has.
class EditorCommands : public QObject {
    Q_OBJECT

public:
    EditorCommands(Editor& editor, AppWindow& window);

    /// The menu bar of the window, with the commands that every window has.
    QMenuBar* makeMenuBar();

    QAction save{tr("Save")};
    QAction undo{tr("Undo")};
    QAction redo{tr("Redo")};
    QAction cut{tr("Cut")};
    QAction copy{tr("Copy")};
    QAction paste{tr("Paste")};
    QAction selectAll{tr("Select All")};
    QAction duplicate{tr("Duplicate")};
    QAction zoomIn{tr("Zoom In")};
    QAction zoomOut{tr("Zoom Out")};
    QAction actualSize{tr("Actual Size")};
    QAction fit{tr("Fit in Window")};
    // Without a tray these have no other way in; with one, they stay in its menu.
    QAction countdown{tr("Capture Area in 3 Seconds")};
    QAction closePins{tr("Close Pinned Shots")};

signals:
    void countdownRequested();

private:
    /// What the text commands need of a field, whichever kind it is.
    struct TextField {
        std::function<void()> cut, copy, paste, selectAll;
    };
    static std::optional<TextField> textFieldOf(QWidget* widget);

    void follow();
    void followModel();
    void followTray();
    /// False when no text field has the keys.
    bool onText(const std::function<void(const TextField&)>& act);

    Editor& editor_;
    AppWindow& window_;
    QMetaObject::Connection modelChanges_[2];
};

} // namespace Glimra
