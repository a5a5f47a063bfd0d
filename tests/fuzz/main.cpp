// Feeds damaged files to the readers of the kits until the time is up or a promise breaks.
//
// Usage: KitFuzz FOLDER SECONDS SEED [TARGET...]: each input is written to FOLDER/TARGET.input before it runs, so the
// one that broke something stays there. KitFuzz --replay TARGET FILE runs one input again.

#include "Targets.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

/// A run longer than this is a hang. The sanitizers make everything several times slower.
constexpr qint64 longestRunMs = 30'000;

QElapsedTimer runClock;
std::atomic<qint64> runStartedMs{-1};

void watch()
{
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const qint64 started = runStartedMs.load();
            if (started >= 0 && runClock.elapsed() - started > longestRunMs) {
                std::fprintf(stderr, "hang: a run took more than %lld ms\n", qlonglong(longestRunMs));
                std::abort();
            }
        }
    }).detach();
}

/// Some libraries abort without a word.
void tellWhereOnAbort()
{
    std::signal(SIGABRT, [](int) {
        std::array<void*, 64> frames{};
        backtrace_symbols_fd(frames.data(), backtrace(frames.data(), int(frames.size())), STDERR_FILENO);
        std::signal(SIGABRT, SIG_DFL);
        std::raise(SIGABRT);
    });
}

bool putFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QFile::WriteOnly) && file.write(contents) == contents.size();
}

int replay(const Fuzz::Target& target, const QString& path)
{
    QFile file(path);
    QTemporaryDir folder;
    if (!file.open(QFile::ReadOnly) || !folder.isValid())
        return 2;
    runStartedMs = runClock.elapsed();
    const bool read = target.run(file.readAll(), folder.path());
    std::printf("passed, %s\n", read ? "read" : "refused");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Damaged files make the codecs complain, and that is expected.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "fatal: %s\n", qPrintable(message));
    });
    runClock.start();
    watch();
    tellWhereOnAbort();

    const QStringList arguments = application.arguments();
    std::map<QString, Fuzz::Target> targets = Fuzz::targets();
    if (arguments.size() == 4 && arguments[1] == u"--replay" && targets.contains(arguments[2]))
        return replay(targets[arguments[2]], arguments[3]);
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: KitFuzz FOLDER SECONDS SEED [TARGET...] | --replay TARGET FILE\n");
        return 2;
    }
    const QString& folder = arguments[1];
    const qint64 seconds = arguments[2].toLongLong();
    if (arguments.size() > 4)
        std::erase_if(targets, [&](const auto& entry) { return !arguments.sliced(4).contains(entry.first); });

    Mutator mutator(arguments[3].toUInt());
    std::map<QString, std::pair<qint64, qint64>> runs;
    while (runClock.elapsed() < seconds * 1000) {
        for (const auto& [name, target] : targets) {
            const QByteArray input = target.damaged(mutator);
            if (!putFile(folder + u'/' + name + u".input"_s, input))
                return 2;
            runStartedMs = runClock.elapsed();
            const bool read = target.run(input, folder);
            ++runs[name].first;
            runs[name].second += read ? 1 : 0;
        }
    }
    runStartedMs = -1;
    for (const auto& [name, count] : runs)
        std::printf("%s: %lld runs, %lld read\n", qPrintable(name), qlonglong(count.first), qlonglong(count.second));
    // The leak check may end the process before the usual flush.
    std::fflush(stdout);
    return 0;
}
