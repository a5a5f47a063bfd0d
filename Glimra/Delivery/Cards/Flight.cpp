#include "Glimra/Delivery/Cards/Flight.h"

#include "Glimra/Common/Panels/QuietPanel.h"
#include "Platform/Appearance.h"

#include <QPainter>
#include <QVariantAnimation>

namespace Glimra {
namespace {

constexpr int flightMilliseconds = 240;
/// A picture that begins its flight as large as the screen costs tens of milliseconds a frame, and shows no more.
constexpr int largestStart = 640;

QRect startOf(const QRect& from)
{
    if (from.width() <= largestStart && from.height() <= largestStart)
        return from;
    QRect start({}, from.size().scaled(largestStart, largestStart, Qt::KeepAspectRatio));
    start.moveCenter(from.center());
    return start;
}

class StretchedPicture : public QWidget {
public:
    explicit StretchedPicture(QImage picture)
        : picture_(std::move(picture))
    {}

private:
    // Unsmoothed: no frame stays long enough to be looked at.
    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).drawImage(rect(), picture_); }

    QImage picture_;
};

class Flight : public QVariantAnimation {
public:
    Flight(const QImage& picture, const QRect& from, const QRect& to, QObject* parent)
        : QVariantAnimation(parent)
    {
        panel_.setContent(new StretchedPicture(picture));
        panel_.setFrame(from);
        panel_.show();
        setStartValue(from);
        setEndValue(to);
        setDuration(flightMilliseconds);
        setEasingCurve(QEasingCurve::InOutQuad);
    }

private:
    void updateCurrentValue(const QVariant& frame) override { panel_.setFrame(frame.toRect()); }

    QuietPanel panel_{{.ignoresMouse = true, .cornerRadius = 0}};
};

} // namespace

void flyThumbnail(const QImage& picture, const QRect& from, const QRect& to, QObject& owner)
{
    if (Platform::Appearance::shared().reducesMotion() || picture.isNull() || from.isEmpty())
        return;
    (new Flight(picture, startOf(from), to, &owner))->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace Glimra
