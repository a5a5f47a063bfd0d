#pragma once

#include <QObject>

#include <memory>

class QMimeData;

namespace Platform {

/// The desktop's clipboard. GUI thread only.
class Clipboard : public QObject {
    Q_OBJECT

public:
    Clipboard();
    static Clipboard& shared();

    /// Offers the bytes as "image/png", and as "image/tiff", which is made from them for each reader that asks.
    /// False when the clipboard did not take them.
    [[nodiscard]] bool setPicture(const QByteArray& png);
    [[nodiscard]] bool setText(const QString& text);

    /// Grows whenever anything is copied, here or in another program.
    quint64 changeCount() const { return changeCount_; }

    /// For tests: the clipboard takes nothing.
    void setRefusing(bool refusing) { isRefusing_ = refusing; }

private:
    bool offer(std::unique_ptr<QMimeData> data);

    quint64 changeCount_ = 0;
    bool isRefusing_ = false;
};

} // namespace Platform
