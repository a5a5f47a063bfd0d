/*
 * Tests how the program meets the desktop as a process: the autostart entry it writes, the signals
 * and quit events that ask it to end, and the lock and channel that keep it to one instance. The
 * tests work on real files below the folders that the environment variables name, and have the
 * entry judged and launched by the desktop's own tools. Failures of the lock are forced through
 * refusedLock, which the replacement for flock reads on each call.
 */
#include "Platform/Process/LoginItem.h"
#include "Platform/Process/QuitRequests.h"
#include "Platform/Process/SingleInstance.h"
#include "tests/support/Testing.h"
#include "tests/support/Warnings.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

using namespace Platform;

namespace {

/// What `flock` fails with, or 0 to let it be.
int refusedLock = 0;

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

// With the linker's wrap option for flock, calls to flock go to __wrap_flock, and this name
// reaches the C library's function. C linkage keeps both names as the linker expects them.
int __real_flock(int, int);

// Fails the way the system call does, with -1 and the reason in errno, and takes no lock.
int __wrap_flock(int file, int operation)
{
    if (refusedLock == 0)
        return __real_flock(file, operation);
    errno = refusedLock;
    return -1;
}

} // extern "C"
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace {

QString entryPath()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + u"/autostart/glimra.desktop"_s;
}

// Creates the file if it is not there. A failed assertion leaves only this helper, so the calling
// test is marked as failed but goes on.
void append(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(content);
}

QString instanceFile(const QString& folder)
{
    return folder + u'/' + QCoreApplication::applicationName() + u".instance"_s;
}

/// How often the event loop comes back from waiting before a tenth of a second is over. Idle, it waits once.
int turnsOfTheIdleLoop()
{
    constexpr int tenthOfASecond = 100;
    // Events that are already pending are handled first, so that they don't count as turns.
    QCoreApplication::processEvents();
    bool isOver = false;
    QTimer::singleShot(tenthOfASecond, [&] { isOver = true; });
    int turns = 0;
    // Each turn blocks until something happens. A descriptor that stayed readable would end every
    // wait at once and drive the count far up.
    for (; !isOver; ++turns)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return turns;
}

} // namespace

TEST(LoginItem, theEntryIsValidAndStartsTheProgramFromAnyPath)
{
    const QTemporaryDir folder;
    // These names hold what an entry's command line has to escape: spaces, quotes, dollar signs,
    // backticks, backslashes and percent signs, which begin field codes. In the raw string \n is a
    // backslash and a letter, but the last name has a real line break, which written as it is
    // would add a Hidden line to the entry.
    for (const QString& name :
         {u"plain"_s, u"my äpps"_s, uR"(a "b" 'c' $HOME `id` \n;)"_s, u"100%f a=b %1"_s, u"line\nHidden=true"_s}) {
        SCOPED_TRACE(qPrintable(name));
        const QString program = folder.filePath(name);
        // The script leaves a file named after its own path, so finding that file proves that
        // exactly this program was started.
        append(program, "#!/bin/sh\ntouch \"$0.ran\"\n");
        // The shell must be able to read the script as well as execute it. This comes after
        // writing, since it takes the write permission away.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);

        // What setEnabled returns converts to true on failure, so false is success here.
        ASSERT_FALSE(LoginItem::setEnabled(true, program));
        EXPECT_TRUE(LoginItem::isEnabled());
        EXPECT_EQ(QProcess::execute(u"desktop-file-validate"_s, {entryPath()}), 0);
        ASSERT_EQ(QProcess::execute(u"gio"_s, {u"launch"_s, entryPath()}), 0);
        EXPECT_TRUE(Testing::eventually([&] { return QFile::exists(program + u".ran"_s); }));
    }
    EXPECT_FALSE(LoginItem::setEnabled(false));
}

TEST(LoginItem, tellsWhatTheDesktopWillDoAndWhyItFailed)
{
    ASSERT_FALSE(LoginItem::setEnabled(true));
    // The entry is still there, but Hidden tells the desktop to ignore it, so its mere existence
    // must not count as enabled.
    append(entryPath(), "Hidden=true\n");
    EXPECT_FALSE(LoginItem::isEnabled());
    ASSERT_FALSE(LoginItem::setEnabled(true));
    EXPECT_TRUE(LoginItem::isEnabled());
    EXPECT_FALSE(LoginItem::setEnabled(false));
    EXPECT_FALSE(LoginItem::setEnabled(false)) << "Nothing to remove is no failure";

    const QString folder = QFileInfo(entryPath()).path();
    // Only an empty folder can be removed, so this also shows that disabling left nothing behind.
    // The file that takes its place then keeps the entry from being written.
    ASSERT_TRUE(QDir().rmdir(folder));
    append(folder, "a file in the folder's place");
    EXPECT_TRUE(LoginItem::setEnabled(true));
    EXPECT_FALSE(LoginItem::isEnabled());
    // Otherwise later attempts to write an entry would fail on this file.
    QFile::remove(folder);
}

TEST(QuitRequests, signalsAndTheEndOfTheSessionOnlyAsk)
{
    const QuitRequests requests;
    QSignalSpy requested(&requests, &QuitRequests::requested);
    // By default each of these signals ends the process, so the requests object has to exist
    // before the first is raised.
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        raise(number);
        EXPECT_TRUE(Testing::eventually([&] { return requested.size() == 1; })) << number;
        requested.clear();
    }

    QEvent quit(QEvent::Quit);
    // The event is delivered before this call returns, so the request needs no waiting. Leaving
    // the event unaccepted shows that quitting was not agreed to.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    EXPECT_EQ(requested.size(), 1);
    EXPECT_FALSE(quit.isAccepted());
}

TEST(SingleInstance, aFileLeftInThePlaceOfItsChannelNeitherKeepsItAwakeNorStopsTheNextLaunch)
{
    QFile stale(instanceFile(qEnvironmentVariable("XDG_RUNTIME_DIR")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left behind");
    stale.close();

    SingleInstance first;
    ASSERT_EQ(first.claim(), SingleInstance::Claim::granted);
    QSignalSpy reopened(&first, &SingleInstance::reopenRequested);
    // An idle loop turns once, when the timer fires. One more turn is allowed for.
    EXPECT_LE(turnsOfTheIdleLoop(), 2);
    EXPECT_EQ(reopened.size(), 0);

    SingleInstance second;
    // The refused claim also has an effect on the holder, which is asked once to reopen.
    EXPECT_EQ(second.claim(), SingleInstance::Claim::heldByAnother);
    EXPECT_TRUE(Testing::eventually([&] { return reopened.size() == 1; }));
}

TEST(SingleInstance, aLockThatCannotBeTakenLetsNoInstanceRunAndSaysWhy)
{
    const QString lock = instanceFile(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    // Neither error means that someone else holds the lock, so the claim must come out as
    // impossible and not as held by another.
    for (const int error : {ENOLCK, EINVAL}) {
        SingleInstance instance;
        refusedLock = error;
        const SingleInstance::Claim claim = instance.claim();
        // Reset before the checks, so that the refusal covers nothing but the one claim.
        refusedLock = 0;
        EXPECT_EQ(claim, SingleInstance::Claim::impossible) << error;
        EXPECT_EQ(instance.obstacle().error, std::error_code(error, std::system_category()));
        EXPECT_EQ(instance.obstacle().path, lock);
    }
    // The refused attempts must leave nothing that blocks a later one.
    SingleInstance later;
    EXPECT_EQ(later.claim(), SingleInstance::Claim::granted);
}

TEST(SingleInstance, withoutAPrivateFolderNoInstanceRunsAndItSaysWhere)
{
    qunsetenv("XDG_RUNTIME_DIR");
    const QTemporaryDir temporary;
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    // The folder of the program's own beside its history cannot be made.
    const QString data = temporary.filePath(u"data"_s);
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    const QString own = data + u'/' + QCoreApplication::applicationName();
    ASSERT_TRUE(QDir().mkpath(data));
    // The temporary object creates an empty file and closes it again at the end of the statement.
    // A file of this name keeps a folder from being made there.
    QFile(own).open(QIODevice::WriteOnly);
    const QString runtime = temporary.filePath(u"runtime-"_s + QString::fromLocal8Bit(getpwuid(geteuid())->pw_name));
    ASSERT_TRUE(QDir().mkpath(runtime));
    ::chmod(QFile::encodeName(runtime), 0777);

    const Testing::ExpectedWarnings log;
    SingleInstance instance;
    EXPECT_EQ(instance.claim(), SingleInstance::Claim::impossible);
    EXPECT_EQ(instance.obstacle().error, std::errc::permission_denied);
    // Both places are unusable, and the one reported is the program's own folder, not the runtime
    // folder.
    EXPECT_EQ(instance.obstacle().path, own);
}

TEST(SingleInstance, withoutAPrivateRuntimeFolderOneInstanceStillShutsOutTheNext)
{
    qunsetenv("XDG_RUNTIME_DIR");
    const QTemporaryDir temporary;
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    // Where the desktop gives no runtime folder, it would be this one.
    const QString runtime = temporary.filePath(u"runtime-"_s + QString::fromLocal8Bit(getpwuid(geteuid())->pw_name));
    constexpr uid_t nobody = 65534;
    const struct {
        const char* name;
        uid_t owner;
        mode_t mode;
    } folders[] = {
        {"made by another user", nobody, 0700},
        {"open to everyone", geteuid(), 0777},
    };
    for (const auto& [name, owner, mode] : folders) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(QDir().mkpath(runtime));
        // Giving a folder to another user takes privileges. Without them that case is skipped and
        // its folder removed, but for root a failure here fails the test.
        if (::chown(QFile::encodeName(runtime), owner, getegid()) != 0) {
            ASSERT_NE(geteuid(), 0);
            ASSERT_TRUE(QDir().rmdir(runtime));
            continue;
        }
        ::chmod(QFile::encodeName(runtime), mode);
        {
            // The inner block ends both instances before the folder is examined.
            const Testing::ExpectedWarnings log;
            SingleInstance first;
            SingleInstance second;
            EXPECT_EQ(first.claim(), SingleInstance::Claim::granted);
            EXPECT_EQ(second.claim(), SingleInstance::Claim::heldByAnother);
        }
        // Hidden and system entries are included, so a lock or channel put into the unsuitable
        // folder would be noticed.
        EXPECT_TRUE(QDir(runtime).isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot));
        // The next case has to make the folder anew with its own owner and mode.
        ASSERT_TRUE(QDir().rmdir(runtime));
    }
}
