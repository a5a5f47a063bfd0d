/*
 * Turns opening at login on by writing a desktop entry into the autostart folder, and off by
 * deleting it. The file itself is the state, read afresh at each query. Failures come back as
 * error codes taken from `errno`.
 */
#include "Platform/Process/LoginItem.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace Platform::LoginItem {
namespace {

QString entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/autostart/glimra.desktop"_s;
}

/// An argument is escaped twice: within its quotes, and then as any value of the file.
QString quoted(QString argument)
{
    // The backslash comes first in the list, so that those put before the other characters are not
    // escaped again here. The next step doubles them all: `$` becomes `\$`, then `\\$`.
    for (const QChar reserved : uR"(\"`$)"_s)
        argument.replace(reserved, uR"(\)"_s + reserved);
    argument.replace(u'\\', uR"(\\)"_s).replace(u'\n', uR"(\n)"_s).replace(u'\r', uR"(\r)"_s);
    return u'"' + argument.replace(u'\t', uR"(\t)"_s).replace(u'%', u"%%"_s) + u'"';
}

// In the shell form the program arrives as `$0`, and `exec` puts it in the shell's place.
QString commandFor(const QString& program)
{
    // Launchers look for the program before they undo "%%", and its name may not hold "=". As an argument it may.
    if (program.contains(u'%') || program.contains(u'='))
        return u"sh -c "_s + quoted(uR"(exec "$0")"_s) + u' ' + quoted(program);
    return quoted(program);
}

std::error_code lastError()
{
    // A zero would read as success, so an unknown cause becomes EIO.
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

std::error_code writeEntry(const QString& program)
{
    const QString entry = u"[Desktop Entry]\nType=Application\nName=Glimra\nIcon=glimra\nExec=%1\n"_s;
    QSaveFile file(entryPath());
    errno = 0;
    // QSaveFile replaces the entry only on commit, so a failed write leaves the old one whole.
    const bool isWritten = QDir().mkpath(QFileInfo(file.fileName()).path()) && file.open(QIODevice::WriteOnly)
                           && file.write(entry.arg(commandFor(program)).toUtf8()) > 0 && file.commit();
    return isWritten ? std::error_code() : lastError();
}

} // namespace

bool isEnabled()
{
    static const QRegularExpression switchedOff(uR"(^(Hidden *= *true|X-GNOME-Autostart-enabled *= *false)\s*$)"_s,
                                                QRegularExpression::MultilineOption);
    QFile file(entryPath());
    return file.open(QIODevice::ReadOnly) && !QString::fromUtf8(file.readAll()).contains(switchedOff);
}

std::error_code setEnabled(bool enabled, const QString& program)
{
    // Writing the entry anew also drops a line that had switched it off.
    if (enabled)
        return writeEntry(program);
    return !QFile::exists(entryPath()) || QFile::remove(entryPath()) ? std::error_code() : lastError();
}

} // namespace Platform::LoginItem
