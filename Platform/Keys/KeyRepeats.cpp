#include "Platform/Keys/KeyRepeats.h"

#include "Platform/PerApplication.h"

#include <QKeyEvent>

namespace Platform {
namespace {

/// Remembers the last release that any receiver was sent.
class Releases final : public QObject {
public:
    Releases() { QCoreApplication::instance()->installEventFilter(this); }

    /// A press of the same key at the same moment as the last release; without native codes, nothing is known.
    bool isRepeat(const QKeyEvent& press) const
    {
        return press.nativeScanCode() != 0 && press.nativeScanCode() == scanCode_ && press.timestamp() == time_;
    }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            const auto& release = static_cast<const QKeyEvent&>(*event);
            scanCode_ = release.nativeScanCode();
            time_ = release.timestamp();
        }
        return false;
    }

    quint32 scanCode_ = 0;
    quint64 time_ = 0;
};

} // namespace

bool isRepeat(const QKeyEvent& press)
{
    return press.isAutoRepeat() || perApplication<Releases>().isRepeat(press);
}

} // namespace Platform
