#include "Glimra/Common/Look.h"
#include "Glimra/Common/Panels/QuietPanel.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Delivery/Receipt.h"
#include "Glimra/Shell/AppDelegate.h"
#include "Glimra/Shell/Translations.h"
#include "Platform/Process/ClipboardKeeper.h"
#include "Platform/Process/Memory.h"
#include "Platform/Process/QuitRequests.h"
#include "Platform/Process/SingleInstance.h"
#include "Platform/X11/SizeHints.h"

#include <QApplication>
#include <QPointer>

using namespace Glimra;
using namespace Platform;
using namespace Qt::StringLiterals;

namespace {

/// Without a sure claim a second instance could not tell whether this one runs, and both would write the history, so
/// this one ends. It says why in the log, which is standard error, and in a notice that stays for its time first.
int refuseToRun(const SingleInstance::Obstacle& obstacle)
{
    Receipt::report(Fennimor::Error(obstacle.error, u"cannot keep Glimra to one instance with "_s + obstacle.path
                                                        + u"; it has not started"_s),
                    QCoreApplication::translate("main", "Glimra could not make sure that it runs only once, so it "
                                                        "has not started."));
    if (const QPointer<QuietPanel> notice = Receipt::panel()) {
        QObject::connect(notice, &QObject::destroyed, qApp, [] { QApplication::exit(); }, Qt::QueuedConnection);
        QApplication::exec();
    }
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    Memory::prepareHeap();
    if (ClipboardKeeper::isRequested(argc, argv))
        return ClipboardKeeper::run(argc, argv);

    const QApplication application(argc, argv);
    QApplication::setApplicationName(u"Glimra"_s);
    QApplication::setApplicationVersion(QStringLiteral(GLIMRA_VERSION));
    QApplication::setDesktopFileName(u"glimra"_s);
    QApplication::setQuitOnLastWindowClosed(false);
    X11::keepSizeHintsSound();

    SingleInstance instance;
    const SingleInstance::Claim claim = instance.claim();
    if (claim == SingleInstance::Claim::heldByAnother)
        return EXIT_SUCCESS;
    const QuitRequests quitRequests;

    installTranslations();
    Look::install();
    if (claim == SingleInstance::Claim::impossible) {
        // Asked to quit meanwhile, it ends at once.
        QObject::connect(&quitRequests, &QuitRequests::requested, [] { QApplication::exit(); });
        return refuseToRun(instance.obstacle());
    }
    // Settings are written again later, so a failure only costs a line; the last one comes after the delegate has gone.
    QObject::connect(&Prefs::shared(), &Prefs::notWritten, &Receipt::note);
    const auto screen = ScreenCapture::create();
    AppDelegate delegate(*screen);
    QObject::connect(&instance, &SingleInstance::reopenRequested, &delegate, &AppDelegate::reopen);
    QObject::connect(&quitRequests, &QuitRequests::requested, &delegate, &AppDelegate::quit);
    QObject::connect(&delegate, &AppDelegate::readyToEnd, [] { QApplication::exit(); });
    // The new instance waits until this one has ended, so that there is only ever one.
    QObject::connect(&delegate, &AppDelegate::relaunchRequested, &delegate, [&] {
        if (const std::error_code error = instance.relaunch())
            return Receipt::report(Fennimor::Error(error, u"relaunch"_s));
        delegate.quit();
    });
    // Otherwise it would go on waiting, unseen, until this one ends one day.
    QObject::connect(&delegate, &AppDelegate::quitCalledOff, &instance, &SingleInstance::cancelRelaunch);
    delegate.launch();

    const int exitCode = QApplication::exec();
    ClipboardKeeper::handOver();
    return exitCode;
}
