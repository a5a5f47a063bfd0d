/*
 * Puts animation time into a test's hands and reads back what a widget paints and says. While the
 * clock is installed as Qt's animation driver, animations see only the time that pass() adds, and
 * queued calls are delivered before and after each step so that animations can join and leave.
 */
#include "tests/PelkoDesign/Support/PelkoTesting.h"

namespace Testing {
namespace {

/// Animations join and leave the shared timer through a queued call, which queues another.
void deliverQueuedCalls()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

} // namespace

AnimationClock::AnimationClock()
{
    install();
}

AnimationClock::~AnimationClock()
{
    uninstall();
}

void AnimationClock::pass(double seconds)
{
    deliverQueuedCalls();
    // Kept in whole milliseconds: pass(0.09) adds 90.
    elapsed_ += qRound(seconds * 1000);
    if (isRunning())
        advance();
    deliverQueuedCalls();
}

void AnimationClock::settle()
{
    pass(10);
    // A second frame without more time reaches whatever the long step set going.
    pass(0);
}

bool AnimationClock::isTicking() const
{
    deliverQueuedCalls();
    return isRunning();
}

void AnimationClock::start()
{
    // A driver's elapsed time counts from its latest start.
    elapsed_ = 0;
    QAnimationDriver::start();
}

Stage::Stage(QWidget* widget, QSize size)
{
    setPalette(QPalette(Qt::white, Qt::white));
    widget->setParent(this);
    widget->setGeometry(QRect({margin, margin}, size));
    resize(size.grownBy({margin, margin, margin, margin}));
    show();
}

QImage Stage::picture()
{
    return grab().toImage();
}

QColor Stage::colorAt(QPointF point)
{
    // The widget's (0, 15) is the window's (40, 55).
    return picture().pixelColor(int(point.x() + margin), int(point.y() + margin));
}

PelkoDate dateOf(const char* isoText)
{
    return pelkoDate(QDateTime::fromString(QLatin1StringView(isoText), Qt::ISODate));
}

QString spokenLabel(QWidget& widget)
{
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
}

QString spokenValue(QWidget& widget)
{
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Value);
}

} // namespace Testing
