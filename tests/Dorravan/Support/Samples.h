#pragma once

#include "tests/support/Testing.h"

#include <QDir>
#include <QImage>
#include <QRandomGenerator>

#include <sys/stat.h>

namespace Testing {

/// No two pixels alike, so that any shift or leak shows. With an alpha channel, every opacity occurs.
inline QImage noise(QSize size, quint32 seed = 1, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32*>(image.bits()), size.width() * size.height());
    return image.convertToFormat(format);
}

inline QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QFile::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

inline void putFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(contents) == contents.size()) << qPrintable(path);
}

/// Hidden ones and broken links too.
inline QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

inline mode_t modeOf(const QString& path)
{
    struct stat facts{};
    ::stat(QFile::encodeName(path), &facts);
    return facts.st_mode & ALLPERMS;
}

} // namespace Testing
