#pragma once

#include <QObject>

#include <memory>

namespace Platform {

/// Whether windows can be translucent. Without a compositor, X11 blends them with black.
class Compositor final : public QObject {
    Q_OBJECT

public:
    /// Lives as long as the application object.
    static Compositor& instance();
    ~Compositor() override;

    /// Always true where Qt does not run on X11.
    bool isRunning() const;

signals:
    void changed();

private:
    explicit Compositor(QObject* parent);

    struct Watch;
    std::unique_ptr<Watch> watch_;
};

} // namespace Platform
