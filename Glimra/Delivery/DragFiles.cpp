#include "Dorravan/Files/SafeFiles.h"
#include "Dorravan/Pictures/PictureFile.h"
#include "Glimra/Delivery/Output.h"
#include "Platform/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QUuid>

using namespace Qt::StringLiterals;
using namespace Dorravan;

namespace Glimra::Output {
namespace {

/// Long enough for any program to have read what was dropped on it.
constexpr std::chrono::hours lifetime(1);

void removeExpired()
{
    const QDateTime now = Platform::Clock::shared().now();
    const auto everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (const QFileInfo& entry : QDir(dragFolder()).entryInfoList(everything)) {
        // Not every file system knows when a folder was made, and these never change afterwards.
        if (entry.lastModified().isValid() && now - entry.lastModified() > lifetime)
            std::ignore = SafeFiles::remove(entry.filePath());
    }
}

} // namespace

Result<QString> dragFile(const QImage& picture, double scale)
{
    const Result<QByteArray> png = PictureFile::encode(picture, scale, PictureFile::Format::png);
    if (!png)
        return png.error();
    return dragFile(*png);
}

Result<QString> dragFile(const QByteArray& png)
{
    // Pruning through a link would remove the files of whatever folder it names.
    if (QFileInfo(dragFolder()).isSymLink())
        removeDragFolder();
    removeExpired();

    const QString folder = dragFolder() + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    for (const QString& each : {dragFolder(), folder}) {
        if (const Result<> made = SafeFiles::makePrivateFolder(each); !made)
            return made.error();
    }
    Platform::after(lifetime, qApp, [folder] { std::ignore = SafeFiles::remove(folder); });

    const QString path = folder + u'/' + fileName(Platform::Clock::shared().now()) + u".png"_s;
    if (const Result<> written = SafeFiles::writeNew(path, png, SafeFiles::Access::ownerOnly); !written)
        return written.error();
    return path;
}

QString dragFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u"/Glimra/Drag"_s;
}

void removeDragFolder()
{
    std::ignore = SafeFiles::remove(dragFolder());
}

} // namespace Glimra::Output
