/*
 * Wires the editor's actions to their shortcuts and effects, and keeps each one enabled or shown
 * to match the state around it. A triggered action goes to the editor, to the model shown at that
 * moment, or to the focused text field by way of onText. In the other direction, changes of shot,
 * marks, selection, focus and tray state lead into the follow methods, which recompute their
 * states from scratch and so may run at any time and in any order.
 */
#include "Glimra/Editor/EditorCommands.h"

#include "Glimra/Delivery/Pin.h"
#include "Platform/Tray.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace Glimra {
// Tries each widget class in turn, as the three share no base class with these editing slots. A
// null widget fails every cast and gives nullopt, so callers need not check for focus first. The
// functions hold the bare widget pointer, so a TextField is for immediate use and not for keeping.
std::optional<EditorCommands::TextField> EditorCommands::textFieldOf(QWidget* widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return TextField{[line] { line->cut(); }, [line] { line->copy(); }, [line] { line->paste(); },
                         [line] { line->selectAll(); }};
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return TextField{[plain] { plain->cut(); }, [plain] { plain->copy(); }, [plain] { plain->paste(); },
                         [plain] { plain->selectAll(); }};
    if (auto* rich = qobject_cast<QTextEdit*>(widget))
        return TextField{[rich] { rich->cut(); }, [rich] { rich->copy(); }, [rich] { rich->paste(); },
                         [rich] { rich->selectAll(); }};
    return std::nullopt;
}

EditorCommands::EditorCommands(Editor& editor, AppWindow& window)
    : QObject(&window)
    , editor_(editor)
    , window_(window)
{
    save.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    undo.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo.setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    cut.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    copy.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    paste.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    selectAll.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    duplicate.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // Plus needs Shift on many layouts, so the key beneath it does the same.
    zoomIn.setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    actualSize.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    fit.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_9));
    // Adding the actions to the window itself lets their shortcuts work there without a menu that
    // holds them. The two tray commands have no shortcut and are left out.
    for (QAction* action :
         {&save, &undo, &redo, &cut, &copy, &paste, &selectAll, &duplicate, &zoomIn, &zoomOut, &actualSize, &fit})
        window.addAction(action);

    // The model is looked up when the action fires, not when it is connected, because another shot
    // brings another model and there may be none.
    const auto withModel = [this](void (MarkModel::*act)()) {
        return [this, act] {
            if (editor_.model())
                (editor_.model().get()->*act)();
        };
    };
    connect(&save, &QAction::triggered, &editor, &Editor::save);
    connect(&undo, &QAction::triggered, this, withModel(&MarkModel::undo));
    connect(&redo, &QAction::triggered, this, withModel(&MarkModel::redo));
    connect(&duplicate, &QAction::triggered, this, withModel(&MarkModel::duplicateSelected));
    connect(&cut, &QAction::triggered, this, [this] { onText([](const TextField& field) { field.cut(); }); });
    connect(&paste, &QAction::triggered, this, [this] { onText([](const TextField& field) { field.paste(); }); });
    connect(&selectAll, &QAction::triggered, this,
            [this] { onText([](const TextField& field) { field.selectAll(); }); });
    connect(&copy, &QAction::triggered, this, [this] {
        if (!onText([](const TextField& field) { field.copy(); }))
            editor_.copy();
    });
    connect(&zoomIn, &QAction::triggered, this, [this] { editor_.zoomBy(Editor::zoomStep); });
    // The inverse of one step in: 1 goes to 1.25 and back to 1, or down to 0.8 from 1.
    connect(&zoomOut, &QAction::triggered, this, [this] { editor_.zoomBy(1 / Editor::zoomStep); });
    connect(&actualSize, &QAction::triggered, this, [this] { editor_.setZoom(1.0); });
    connect(&fit, &QAction::triggered, this, [this] { editor_.setZoom(std::nullopt); });
    connect(&countdown, &QAction::triggered, this, &EditorCommands::countdownRequested);
    connect(&closePins, &QAction::triggered, this, closeAllPins);
    connect(&Platform::Tray::shared(), &Platform::Tray::stateChanged, this, &EditorCommands::followTray);
    // The signal tells only of later changes, so the state at the start has to be read once here.
    followTray();

    connect(&editor, &Editor::shotChanged, this, &EditorCommands::followModel);
    // Focus decides whether the text commands have a target, so they are worked out again whenever
    // it moves.
    connect(qApp, &QApplication::focusChanged, this, &EditorCommands::follow);
    followModel();
}

void EditorCommands::followTray()
{
    const bool isMissing = Platform::Tray::shared().state() == Platform::Tray::State::missing;
    countdown.setVisible(isMissing);
    closePins.setVisible(isMissing);
}

// The bar is made without a parent, so the caller has to give it an owner. The actions stay
// members of this object, and the menus only refer to them.
QMenuBar* EditorCommands::makeMenuBar()
{
    auto* bar = new QMenuBar;
    const AppWindow::Commands& common = window_.commands();
    QMenu* app = bar->addMenu(tr("Glimra"));
    app->addActions({&countdown, &closePins});
    QAction* afterTrayCommands = app->addSeparator();
    // Without this the separator would stand alone at the top of the menu while the tray commands
    // are hidden. Watching countdown is enough, since followTray gives both commands the same
    // visibility.
    const auto showTrayCommands = [this, afterTrayCommands] { afterTrayCommands->setVisible(countdown.isVisible()); };
    showTrayCommands();
    connect(&countdown, &QAction::visibleChanged, afterTrayCommands, showTrayCommands);
    // Nothing here listens for pins coming and going, so their number is checked each time the
    // menu opens.
    connect(app, &QMenu::aboutToShow, this, [this] { closePins.setEnabled(!Pin::all().isEmpty()); });
    app->addAction(common.settings);
    app->addSeparator();
    app->addAction(common.hide);
    app->addSeparator();
    app->addAction(common.quit);

    QMenu* file = bar->addMenu(tr("File"));
    file->addAction(&save);
    file->addAction(common.close);

    QMenu* edit = bar->addMenu(tr("Edit"));
    edit->addActions({&undo, &redo});
    edit->addSeparator();
    edit->addActions({&cut, &copy, &paste, &selectAll, &duplicate});

    QMenu* view = bar->addMenu(tr("View"));
    view->addActions({&zoomIn, &zoomOut, &actualSize, &fit});
    // A menu knows best just before it opens what its items would act on.
    for (QMenu* menu : {file, edit, view})
        connect(menu, &QMenu::aboutToShow, this, &EditorCommands::follow);
    return bar;
}

bool EditorCommands::onText(const std::function<void(const TextField&)>& act)
{
    const std::optional<TextField> field = textFieldOf(window_.focusWidget());
    if (field)
        act(*field);
    return field.has_value();
}

void EditorCommands::followModel()
{
    // Drops the links to the previous model first, so that it can no longer trigger updates. On
    // the first call the connections are still empty, and disconnecting an empty one does nothing.
    for (const QMetaObject::Connection& connection : modelChanges_)
        disconnect(connection);
    if (MarkModel* model = editor_.model().get()) {
        modelChanges_[0] = connect(model, &MarkModel::historyChanged, this, &EditorCommands::follow);
        modelChanges_[1] = connect(model, &MarkModel::selectionChanged, this, &EditorCommands::follow);
    }
    // Needed without a model too, to disable what acted on the one before.
    follow();
}

void EditorCommands::follow()
{
    const MarkModel* model = editor_.model().get();
    // True when a text field has the focus, even if that field is empty.
    const bool hasText = textFieldOf(window_.focusWidget()).has_value();
    undo.setEnabled(model && model->canUndo());
    redo.setEnabled(model && model->canRedo());
    duplicate.setEnabled(model && model->selectedID());
    for (QAction* action : {&cut, &paste, &selectAll})
        action->setEnabled(hasText);
    copy.setEnabled(hasText || model);
    for (QAction* action : {&save, &zoomIn, &zoomOut, &actualSize, &fit})
        action->setEnabled(model != nullptr);
}

} // namespace Glimra
