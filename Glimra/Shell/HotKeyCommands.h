#pragma once

#include "Glimra/Common/ShortcutName.h"

#include <QObject>

namespace Glimra {

/// Keeps the global hot keys as the preferences have them, and tells the user of keys that another program holds.
class HotKeyCommands : public QObject {
    Q_OBJECT

public:
    HotKeyCommands();

signals:
    void pressed(Glimra::ShortcutName name);

private:
    void noteTaken(const Platform::Shortcut& shortcut);
    void reportTaken();

    QStringList taken_; ///< Not reported yet.
};

} // namespace Glimra
