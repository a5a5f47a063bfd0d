#pragma once

#include "Dorravan/ShotError.h"

#include <QByteArrayView>

/// File operations that leave nothing half done, whenever they fail or the process ends. What they report as done is
/// on the disk. Failures are `Error::file(errno, path)`.
namespace Dorravan::SafeFiles {

enum class Access {
    ownerOnly, ///< Mode 0600.
    usual, ///< Whatever the user's umask allows.
};

/// Creates the folder and its missing parents with mode 0700, and closes an existing one to other users.
Result<> makePrivateFolder(const QString& path);

/// Creates or replaces the file in one step, with mode 0600. A link in its place is replaced, not followed. A path
/// has one writer at a time.
Result<> writePrivately(const QString& path, QByteArrayView data);

/// Creates the file whole or not at all. Fails with `std::errc::file_exists` when anything has that name.
Result<> writeNew(const QString& path, QByteArrayView data, Access access);

/// The contents of a regular file. Fails with `std::errc::file_too_large` when it is larger than `mostBytes`.
Result<QByteArray> read(const QString& path, qint64 mostBytes = qint64(1) << 30);

/// False only when it is certain that nothing has that name, not even a broken link.
bool mayExist(const QString& path);

/// Whether an operation failed because there is no such file, which trying again would not change.
bool meansAbsent(const Error& error);

/// Gives a file, a link or a folder another name in the same file system, in one step and without following a link.
/// What has the new name already is replaced where the system allows it: a file by a file, an empty folder by a folder.
Result<> rename(const QString& from, const QString& to);

/// Removes a file, a link, or a folder with all that is in it, without following any link. Nothing there is no failure.
Result<> remove(const QString& path);

} // namespace Dorravan::SafeFiles
