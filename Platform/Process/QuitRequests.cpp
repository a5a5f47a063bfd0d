/*
 * Turns termination signals and Qt's quit event into one request that the program answers in its
 * own time. The signal handler only adds to an event counter; the notifier then wakes the event
 * loop, which drains the counter and emits outside the handler.
 */
#include "Platform/Process/QuitRequests.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <sys/eventfd.h>

#include <atomic>
#include <csignal>

namespace Platform {
namespace {

std::atomic<const FileDescriptor*> signalTarget = nullptr;

void noteSignal(int /*number*/)
{
    // The interrupted code may be about to read `errno`, which the write can change.
    const int interruptedError = errno;
    if (const FileDescriptor* target = signalTarget)
        target->wakeReader();
    errno = interruptedError;
}

void handleQuitSignals(void (*handler)(int))
{
    struct sigaction action{};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        sigaction(number, &action, nullptr);
}

} // namespace

QuitRequests::QuitRequests()
    : wakeUp_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    , notifier_(wakeUp_.number(), QSocketNotifier::Read)
{
    connect(&notifier_, &QSocketNotifier::activated, this, [this] {
        // Signals that arrive before this runs add up in the counter and lead to one request.
        if (wakeUp_.drain())
            emit requested();
    });
    signalTarget = &wakeUp_;
    handleQuitSignals(noteSignal);

    qGuiApp->installEventFilter(this);
    // Whether the program opens at login is the user's choice, not the session manager's.
    connect(qGuiApp, &QGuiApplication::saveStateRequest, this,
            [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });
}

QuitRequests::~QuitRequests()
{
    // The default actions return before the counter closes, so that no later signal writes to it.
    handleQuitSignals(SIG_DFL);
    signalTarget = nullptr;
}

bool QuitRequests::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Quit || watched != qGuiApp)
        return false;
    event->ignore();
    emit requested();
    return true;
}

} // namespace Platform
