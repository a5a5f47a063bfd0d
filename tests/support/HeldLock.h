#pragma once

#include <QString>
#include <QTimer>

namespace Testing {

/// A lock file of the kind that `QSettings` takes beside its file, held by a live program for as long as this lives.
/// It is kept fresh, so that nobody takes it for one that was left behind.
class HeldLock {
public:
    explicit HeldLock(QString path);
    ~HeldLock();
    Q_DISABLE_COPY_MOVE(HeldLock)

private:
    QString path_;
    QTimer refresh_;
};

} // namespace Testing
