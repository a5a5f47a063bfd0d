#include "Dorravan/Files/SafeFiles.h"

#include "Dorravan/Files/Descriptor.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace Dorravan::SafeFiles {
namespace {

/// Zero, or the `errno` of the call that failed.
using Status = int;

Status statusOf(long returned)
{
    return returned < 0 ? errno : 0;
}

Result<> resultOf(Status status, const QString& path)
{
    return status == 0 ? Result<>() : Error::file(status, path);
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

QString parentOf(const QString& path)
{
    return QFileInfo(QDir::cleanPath(path)).path();
}

mode_t modeFor(Access access)
{
    return access == Access::ownerOnly ? S_IRUSR | S_IWUSR : DEFFILEMODE;
}

Status sync(const Descriptor& file)
{
    const Status status = statusOf(::fsync(file.number()));
    // Some network file systems cannot sync at all.
    return status == EINVAL || status == ENOTSUP ? 0 : status;
}

/// A new or removed name is on the disk only once its folder is.
Status syncParentOf(const QString& path)
{
    const Descriptor folder(::open(native(parentOf(path)), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return errno == EACCES ? 0 : errno; // A drop box takes files but cannot be opened.
    return sync(folder);
}

Status fill(const Descriptor& file, QByteArrayView data)
{
    while (!data.isEmpty()) {
        const ssize_t written = ::write(file.number(), data.data(), data.size());
        if (written >= 0)
            data = data.sliced(written);
        else if (errno != EINTR)
            return errno;
    }
    return sync(file);
}

Descriptor create(const QByteArray& path, mode_t mode)
{
    return Descriptor(::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
}

using Rename = Status (*)(const QByteArray& from, const QByteArray& to);

Status renameOver(const QByteArray& from, const QByteArray& to)
{
    return statusOf(::rename(from, to));
}

Status renameToFreeName(const QByteArray& from, const QByteArray& to)
{
    const Status status = statusOf(::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE));
    if (status != EINVAL && status != ENOSYS)
        return status;
    // Where the file system cannot do that in one step, an empty file claims the name.
    if (const Descriptor claim = create(to, modeFor(Access::ownerOnly)); !claim.isOpen())
        return errno;
    const Status replaced = renameOver(from, to);
    if (replaced != 0)
        ::unlink(to);
    return replaced;
}

/// Writes under a hidden name beside the file, and renames when all is on the disk.
Status writeThroughDraft(const QString& path, const QString& draftName, QByteArrayView data, mode_t mode, Rename rename)
{
    const QByteArray draft = native(parentOf(path) + u"/."_s + draftName + u".new"_s);
    ::unlink(draft); // Left by a process that was killed.
    const auto write = [&] {
        const Descriptor file = create(draft, mode);
        return file.isOpen() ? fill(file, data) : errno;
    };
    Status status = write();
    if (status == 0)
        status = rename(draft, native(path));
    if (status != 0)
        ::unlink(draft);
    return status;
}

/// Writes a file that has no name until it is whole. Nothing where the file system has no such files.
std::optional<Status> writeUnnamed(const QString& path, QByteArrayView data, mode_t mode)
{
    const Descriptor file(::open(native(parentOf(path)), O_WRONLY | O_TMPFILE | O_CLOEXEC, mode));
    if (!file.isOpen())
        return std::nullopt;
    if (const Status status = fill(file, data))
        return status;
    const QByteArray source = "/proc/self/fd/" + QByteArray::number(file.number());
    const Status status = statusOf(::linkat(AT_FDCWD, source, AT_FDCWD, native(path), AT_SYMLINK_FOLLOW));
    return status == 0 || status == EEXIST ? std::optional(status) : std::nullopt;
}

/// Works from open folders, so that a link put in a folder's place meanwhile leads nowhere either.
Status removeEntry(int parent, const char* name)
{
    const Status unlinked = statusOf(::unlinkat(parent, name, 0));
    if (unlinked != EISDIR)
        return unlinked == ENOENT ? 0 : unlinked;

    const int opened = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0)
        return errno;
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::fdopendir(opened), ::closedir);
    if (!folder) {
        const Descriptor unclaimed(opened);
        return errno;
    }
    while (const dirent* entry = ::readdir(folder.get())) {
        const std::string_view child = entry->d_name;
        if (child == "." || child == "..")
            continue;
        if (const Status status = removeEntry(opened, entry->d_name))
            return status;
    }
    return statusOf(::unlinkat(parent, name, AT_REMOVEDIR));
}

Status makeFolders(const QString& path)
{
    if (QFileInfo(path).isDir())
        return 0;
    if (const QString parent = parentOf(path); parent != path && !mayExist(parent)) {
        if (const Status status = makeFolders(parent))
            return status;
    }
    const Status status = statusOf(::mkdir(native(path), S_IRWXU));
    if (status == EEXIST && QFileInfo(path).isDir())
        return 0; // Another thread was quicker.
    return status == 0 ? syncParentOf(path) : status;
}

} // namespace

Result<> makePrivateFolder(const QString& path)
{
    if (const Status status = makeFolders(path))
        return Error::file(status, path);
    struct stat folder{};
    Status status = statusOf(::stat(native(path), &folder));
    if (status == 0 && (folder.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        status = statusOf(::chmod(native(path), folder.st_mode & S_IRWXU));
    return resultOf(status, path);
}

Result<> writePrivately(const QString& path, QByteArrayView data)
{
    // Always the same draft, so that what a killed process left is gone after the next write.
    const QString draftName = QFileInfo(path).fileName();
    const Status status = writeThroughDraft(path, draftName, data, modeFor(Access::ownerOnly), renameOver);
    return resultOf(status == 0 ? syncParentOf(path) : status, path);
}

Result<> writeNew(const QString& path, QByteArrayView data, Access access)
{
    // Spares a caller who tries one name after another from writing the data each time.
    if (struct stat existing{}; ::lstat(native(path), &existing) == 0)
        return Error::file(EEXIST, path);

    std::optional<Status> status = writeUnnamed(path, data, modeFor(access));
    if (!status) {
        const QString draftName = QUuid::createUuid().toString(QUuid::Id128);
        status = writeThroughDraft(path, draftName, data, modeFor(access), renameToFreeName);
    }
    if (*status != 0)
        return Error::file(*status, path);
    const Status synced = syncParentOf(path);
    if (synced != 0)
        ::unlink(native(path));
    return resultOf(synced, path);
}

Result<QByteArray> read(const QString& path, qint64 mostBytes)
{
    // Opening a named pipe would otherwise wait for a writer.
    const Descriptor file(::open(native(path), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat facts{};
    if (!file.isOpen() || ::fstat(file.number(), &facts) < 0)
        return Error::file(errno, path);
    if (!S_ISREG(facts.st_mode))
        return Error::file(S_ISDIR(facts.st_mode) ? EISDIR : EINVAL, path);
    if (facts.st_size > mostBytes)
        return Error::file(EFBIG, path);

    QByteArray data(facts.st_size, Qt::Uninitialized);
    for (qsizetype filled = 0; filled < data.size();) {
        const ssize_t count = ::read(file.number(), data.data() + filled, data.size() - filled);
        if (count > 0)
            filled += count;
        else if (count == 0)
            data.truncate(filled);
        else if (errno != EINTR)
            return Error::file(errno, path);
    }
    return data;
}

bool mayExist(const QString& path)
{
    struct stat facts{};
    return ::lstat(native(path), &facts) == 0 || !meansAbsent(Error::file(errno, path));
}

bool meansAbsent(const Error& error)
{
    return error.code == std::errc::no_such_file_or_directory || error.code == std::errc::not_a_directory;
}

Result<> rename(const QString& from, const QString& to)
{
    const Status status = renameOver(native(QDir::cleanPath(from)), native(QDir::cleanPath(to)));
    if (status != 0)
        return Error::file(status, from);
    // Both names are in the folder's entries, and a folder that is not synced may come back with either.
    const Status synced = syncParentOf(to);
    return resultOf(synced == 0 && parentOf(from) != parentOf(to) ? syncParentOf(from) : synced, to);
}

Result<> remove(const QString& path)
{
    // With a slash at its end, the name of a link would mean what the link points to.
    const QString entry = QDir::cleanPath(path);
    if (!mayExist(entry))
        return {};
    const Status status = removeEntry(AT_FDCWD, native(entry));
    return resultOf(status == 0 ? syncParentOf(entry) : status, path);
}

} // namespace Dorravan::SafeFiles
