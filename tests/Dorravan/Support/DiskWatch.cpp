/*
 * Stands between the code under test and the disk, so that single steps can be refused, or the
 * process killed, at a chosen point. The linker directs fsync, linkat, rename, renameat2 and
 * unlinkat to the wrappers at the end, which ask the judge of the current DiskWatch before they
 * call the real function. FullDisk works apart from this, through the kernel's limit on file size.
 */
#include "Support/DiskWatch.h"

#include <QFile>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace Testing {
namespace {

// The wrappers are plain C functions without an object, so the judge is shared by the whole
// process. A later watch replaces it and the end of any watch clears it, so watches must not be
// nested.
DiskWatch::Judge currentJudge;

bool isRefused(const QString& call, const QString& path)
{
    const int error = currentJudge ? currentJudge(call, path) : 0;
    // Set only on refusal, just before the wrapper returns -1, so that the caller sees what a
    // failed system call leaves behind.
    if (error != 0)
        errno = error;
    return error != 0;
}

rlim_t limitFileSize(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes. The hard one stays, since an ordinary process could not raise
    // it again to restore the former value.
    const rlim_t former = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return former;
}

} // namespace

DiskWatch::DiskWatch(Judge judge)
{
    currentJudge = std::move(judge);
}

DiskWatch::~DiskWatch()
{
    currentJudge = {};
}

FullDisk::FullDisk(qint64 bytesThatFit)
    : formerLimit_(limitFileSize(bytesThatFit))
{
    // By default the signal ends the process at the first write beyond the limit. Once ignored,
    // the write fails with EFBIG instead and the code under test can react.
    std::signal(SIGXFSZ, SIG_IGN);
}

FullDisk::~FullDisk()
{
    limitFileSize(formerLimit_);
}

bool killAtStep(int step, const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        // The child counts down its own copy of step: with 2, two calls pass and the third is
        // killed before it reaches the real function.
        const DiskWatch watch([&](auto&&...) { return step-- == 0 ? raise(SIGKILL) : 0; });
        work();
        // Leaves at once, without the exit handlers and destructors that the child has inherited
        // from the test program.
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace Testing

// The linker sends the kit's calls here, and gives these names to the real ones.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

int __real_linkat(int, const char*, int, const char*, int);
int __real_rename(const char*, const char*);
int __real_renameat2(int, const char*, int, const char*, unsigned);
int __real_unlinkat(int, const char*, int);

// No test outlives a power cut, so none needs to wait for the disk.
int __wrap_fsync(int file)
{
    // An fsync call carries only a descriptor, so the path for the judge is read from the link
    // that Linux keeps under /proc.
    return Testing::isRefused(u"fsync"_s, QFile::symLinkTarget(u"/proc/self/fd/%1"_s.arg(file))) ? -1 : 0;
}

int __wrap_linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    return Testing::isRefused(u"linkat"_s, QFile::decodeName(to))
               ? -1
               : __real_linkat(fromFolder, from, toFolder, to, flags);
}

int __wrap_rename(const char* from, const char* to)
{
    return Testing::isRefused(u"rename"_s, QFile::decodeName(to)) ? -1 : __real_rename(from, to);
}

int __wrap_renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    return Testing::isRefused(u"renameat2"_s, QFile::decodeName(to))
               ? -1
               : __real_renameat2(fromFolder, from, toFolder, to, flags);
}

int __wrap_unlinkat(int folder, const char* name, int flags)
{
    // The judge gets the name as the caller passed it, which may be relative to the folder.
    return Testing::isRefused(u"unlinkat"_s, QFile::decodeName(name)) ? -1 : __real_unlinkat(folder, name, flags);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
