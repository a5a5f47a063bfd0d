// The smallest program that lives and ends as Glimra does. It prints what happens to it.
// Arguments: "copy-text TEXT" or "copy-picture FILE", and "relaunch" to do so when it is asked to quit, or
// "relaunch-called-off" to begin a relaunch then and call it off, and quit only when asked again.

#include "Platform/Clipboard.h"
#include "Platform/Process/ClipboardKeeper.h"
#include "Platform/Process/QuitRequests.h"
#include "Platform/Process/SingleInstance.h"

#include <QFile>
#include <QGuiApplication>

using namespace Platform;

namespace {

void say(const char* line)
{
    puts(line);
    fflush(stdout);
}

bool copy(const QStringList& arguments)
{
    if (arguments.value(1) == u"copy-text")
        return Clipboard::shared().setText(arguments.value(2));
    QFile file(arguments.value(2));
    return arguments.value(1) != u"copy-picture"
           || (file.open(QIODevice::ReadOnly) && Clipboard::shared().setPicture(file.readAll()));
}

} // namespace

int main(int argc, char** argv)
{
    if (ClipboardKeeper::isRequested(argc, argv))
        return ClipboardKeeper::run(argc, argv);

    const QGuiApplication application(argc, argv);
    SingleInstance instance;
    if (const SingleInstance::Claim claim = instance.claim(); claim != SingleInstance::Claim::granted)
        return claim == SingleInstance::Claim::heldByAnother ? EXIT_SUCCESS : EXIT_FAILURE;
    QObject::connect(&instance, &SingleInstance::reopenRequested, [] { say("reopened"); });

    const QuitRequests quit;
    bool isCalledOff = QCoreApplication::arguments().last() == u"relaunch-called-off";
    QObject::connect(&quit, &QuitRequests::requested, [&] {
        if (std::exchange(isCalledOff, false)) {
            if (instance.relaunch())
                QCoreApplication::exit(EXIT_FAILURE);
            instance.cancelRelaunch();
            return say("stayed");
        }
        const bool failed = QCoreApplication::arguments().last() == u"relaunch" && instance.relaunch();
        QCoreApplication::exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
    });
    if (!copy(QCoreApplication::arguments()))
        return EXIT_FAILURE;

    say("running");
    const int exitCode = QGuiApplication::exec();
    ClipboardKeeper::handOver();
    say("ended");
    return exitCode;
}
