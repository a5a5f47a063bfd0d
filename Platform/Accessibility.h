#pragma once

#include <QObject>

namespace Platform {

/// What the user hears: announcements by the screen reader, and the system's beep.
class Accessibility : public QObject {
    Q_OBJECT

public:
    static Accessibility& shared();

    /// Has the screen reader say the text at once, wherever the focus is. Never waits.
    void announce(const QString& text);
    void beep();

signals:
    /// For tests, which have no ears.
    void announced(const QString& text);
    void beeped();
};

} // namespace Platform
