#pragma once

#include "Glimra/Common/ShortcutName.h"

#include <QMenu>

namespace Glimra {

/// The menu of the tray icon. It only says what was chosen; no item is ever disabled.
class StatusMenu : public QMenu {
    Q_OBJECT

public:
    StatusMenu();

signals:
    /// An item that does what this hot key does.
    void commandChosen(Glimra::ShortcutName name);
    void countdownChosen();
    void settingsChosen();
    void quitChosen();

private:
    struct Picture {
        QString symbol;
        /// Of the desktop's icon theme, in its symbolic form, which a panel draws in its menu's text colour.
        QString themeName;
    };

    void addCommand(const QString& title, const Picture& picture, ShortcutName name);
    QAction* addItem(const QString& title, const Picture& picture);
};

} // namespace Glimra
