/*
 * Starts programs with posix_spawn, follows them until they are reaped, and ties them into one
 * process group. A Process learns of its program's end only through reap(), which stores the exit
 * code once; the other calls build on that. ProcessGroup first starts a janitor shell whose pid
 * becomes the group's id, and then puts each program into that group, so that one signal reaches
 * them together.
 */
#include "tests/desktop/Process.h"

#include "tests/support/Testing.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace std::chrono_literals;

namespace Testing {
namespace {

/// A list of texts as `exec` wants it.
class TextArray {
public:
    // The pointers lead into the texts held here, so the object must live until the spawn call has
    // returned.
    explicit TextArray(const QStringList& texts)
    {
        for (const QString& text : texts)
            pointers_.push_back(texts_.emplace_back(text.toLocal8Bit()).data());
        // A null pointer marks the end of the array for exec.
        pointers_.push_back(nullptr);
    }

    char* const* data() const { return pointers_.data(); }

private:
    std::list<QByteArray> texts_;
    std::vector<char*> pointers_;
};

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Process::Process(const QStringList& command, const QProcessEnvironment& environment, QString logPath, pid_t group,
                 int input)
    : logPath_(std::move(logPath))
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (input >= 0)
        posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!logPath_.isEmpty()) {
        const QByteArray stem = QFile::encodeName(logPath_);
        constexpr int flags = O_WRONLY | O_CREAT | O_APPEND;
        // The file actions keep their own copy of the path, so a temporary will do.
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, QByteArray(stem + ".out"), flags, S_IRUSR | S_IWUSR);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, QByteArray(stem + ".err"), flags, S_IRUSR | S_IWUSR);
    }
    // Runs after the actions above, so `input` has already become standard input when descriptors
    // from 3 upwards are closed.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, group);

    const TextArray arguments(command);
    const TextArray variables(environment.toStringList());
    // Returns the error number itself instead of setting errno.
    const int error = posix_spawnp(&pid_, *arguments.data(), &files, &attributes, arguments.data(), variables.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        qFatal("Cannot start %s: %s", *arguments.data(), strerror(error));
}

Process::~Process()
{
    stop();
}

bool Process::isRunning()
{
    reap(WNOHANG);
    return !exitCode_;
}

void Process::sendSignal(int number)
{
    // An ended child keeps its pid until it is reaped, so checking first means that the signal
    // can't reach a stranger that was given the same number.
    if (isRunning())
        kill(pid_, number);
}

std::optional<int> Process::wait()
{
    return eventually([this] { return !isRunning(); }) ? exitCode_ : std::nullopt;
}

int Process::waitWithoutLimit()
{
    while (!exitCode_)
        reap(0);
    return *exitCode_;
}

void Process::stop()
{
    sendSignal(SIGTERM);
    for (const QDeadlineTimer patience(5s); isRunning() && !patience.hasExpired();)
        QThread::msleep(1);
    // Does nothing if the program has ended within the five seconds; otherwise the blocking wait
    // below is sure to finish.
    sendSignal(SIGKILL);
    waitWithoutLimit();
}

QByteArray Process::output() const
{
    return contentOf(logPath_ + u".out"_s);
}

QByteArray Process::errors() const
{
    return contentOf(logPath_ + u".err"_s);
}

void Process::reap(int options)
{
    constexpr int signalBase = 128;
    int status = 0;
    // An exit with 3 gives 3, and an end by SIGKILL, signal 9, gives 137. Once the code is stored,
    // waitpid() isn't called again for this pid.
    if (!exitCode_ && waitpid(pid_, &status, options) == pid_)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : signalBase + WTERMSIG(status);
}

ProcessGroup::ProcessGroup(QString logFolder, const QString& leftovers)
    : logFolder_(std::move(logFolder))
{
    // The janitor leads the group and reads a pipe that closes when this process ends, however it ends.
    const QString script = uR"(trap '' TERM HUP; read -r _; kill -TERM 0; sleep 1; rm -rf -- "$0"; kill -KILL 0)"_s;
    // The script's "$0" is `leftovers`, the first argument after the script. It ignores TERM, so
    // it survives its own signal to the group and can remove the folder before it kills the rest.
    std::array<int, 2> ends{};
    // With O_CLOEXEC no started program inherits the writing end, which would keep the pipe open
    // after this process has died.
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        qFatal("Cannot make a pipe: %s", strerror(errno));
    janitor_.emplace(QStringList{u"sh"_s, u"-c"_s, script, leftovers}, QProcessEnvironment::systemEnvironment(),
                     logFolder_ + u"/janitor"_s, 0, ends[0]);
    close(ends[0]);
    lifeline_ = ends[1];
}

ProcessGroup::~ProcessGroup()
{
    // Last first, so that no program loses its display or its bus.
    while (!members_.empty())
        members_.pop_back();
    // The negative pid addresses the whole group, including what the members started. This comes
    // before the pipe is closed, or the janitor would wake and begin its own cleanup.
    kill(-janitor_->pid(), SIGKILL);
    janitor_->waitWithoutLimit();
    close(lifeline_);
}

Process& ProcessGroup::start(const QStringList& command, const QProcessEnvironment& environment, Process::Output output)
{
    const QString logPath = output == Process::Output::kept ? logFolder_ + u"/log%1"_s.arg(members_.size()) : QString();
    // A list keeps its elements in place, so references returned earlier stay valid as more
    // programs start.
    return members_.emplace_back(command, environment, logPath, janitor_->pid());
}

QByteArray ProcessGroup::errors() const
{
    QByteArray all;
    for (const Process& member : members_)
        all += member.errors();
    return all;
}

} // namespace Testing
