#include "Platform/Process/LoginItem.h"
#include "Platform/Process/QuitRequests.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>

using namespace Platform;

namespace {

QString entryPath()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + u"/autostart/glimra.desktop"_s;
}

void append(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(content);
}

} // namespace

TEST(LoginItem, theEntryIsValidAndStartsTheProgramFromAnyPath)
{
    const QTemporaryDir folder;
    for (const QString& name :
         {u"plain"_s, u"my äpps"_s, uR"(a "b" 'c' $HOME `id` \n;)"_s, u"100%f a=b %1"_s, u"line\nHidden=true"_s}) {
        SCOPED_TRACE(qPrintable(name));
        const QString program = folder.filePath(name);
        append(program, "#!/bin/sh\ntouch \"$0.ran\"\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);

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
    append(entryPath(), "Hidden=true\n");
    EXPECT_FALSE(LoginItem::isEnabled());
    ASSERT_FALSE(LoginItem::setEnabled(true));
    EXPECT_TRUE(LoginItem::isEnabled());
    EXPECT_FALSE(LoginItem::setEnabled(false));
    EXPECT_FALSE(LoginItem::setEnabled(false)) << "Nothing to remove is no failure";

    const QString folder = QFileInfo(entryPath()).path();
    ASSERT_TRUE(QDir().rmdir(folder));
    append(folder, "a file in the folder's place");
    EXPECT_TRUE(LoginItem::setEnabled(true));
    EXPECT_FALSE(LoginItem::isEnabled());
    QFile::remove(folder);
}

TEST(QuitRequests, signalsAndTheEndOfTheSessionOnlyAsk)
{
    const QuitRequests requests;
    QSignalSpy requested(&requests, &QuitRequests::requested);
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        raise(number);
        EXPECT_TRUE(Testing::eventually([&] { return requested.size() == 1; })) << number;
        requested.clear();
    }

    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    EXPECT_EQ(requested.size(), 1);
    EXPECT_FALSE(quit.isAccepted());
}
