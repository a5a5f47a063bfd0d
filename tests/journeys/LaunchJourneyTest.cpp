#include "Journey.h"

#include <QDir>

#include <sys/stat.h>

namespace Testing {
namespace {

TEST(Launch, WithNowhereToKeepItToOneInstanceItSaysWhyOnTheScreenAndOnStandardErrorAndEnds)
{
    TestDesktop desktop(forJourney());
    // Neither the desktop's runtime folder nor the one that stands in for it is private, and the folder of the
    // program's own among the data is taken by a file.
    const QString open = desktop.home() + u"/open"_s;
    ASSERT_TRUE(QDir().mkpath(open + u"/runtime-"_s + qEnvironmentVariable("USER", u"root"_s)));
    for (const QString& folder : QDir(open).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ::chmod(QFile::encodeName(open + u'/' + folder), 0777);
    ::chmod(QFile::encodeName(open), 0777);
    desktop.setVariable(u"XDG_RUNTIME_DIR"_s, open);
    desktop.setVariable(u"TMPDIR"_s, open);
    ASSERT_TRUE(QDir().mkpath(desktop.home() + u"/data"_s));
    const QString own = desktop.home() + u"/data/Glimra"_s;
    ASSERT_TRUE(QFile(own).open(QIODevice::WriteOnly));

    Process& glimra = desktop.start({RunningGlimra::program()});
    const QString why = u"Glimra could not make sure that it runs only once, so it has not started."_s;
    ASSERT_TRUE(desktop.controls().await(why)) << glimra.errors().constData();
    EXPECT_TRUE(std::ranges::any_of(
        desktop.windows(), [&](const WindowInfo& window) { return window.pid == glimra.pid() && !window.isManaged; }));
    EXPECT_TRUE(glimra.isRunning());
    EXPECT_EQ(glimra.wait(), EXIT_FAILURE);
    EXPECT_TRUE(glimra.errors().contains("Glimra: "));
    EXPECT_TRUE(glimra.errors().contains(QFile::encodeName(own))) << glimra.errors().constData();
    // Nothing of the history was touched.
    EXPECT_FALSE(QFile::exists(desktop.home() + u"/data/Glimra/History"_s));
}

} // namespace
} // namespace Testing
