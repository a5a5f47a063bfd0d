/*
 * Runs Prefs against a real file and checks what it makes of broken entries, what it writes, and
 * what it reports when the file refuses. A setter changes the value in memory at once, while the
 * write follows later, so the disk is polled with eventually(). The tests share one path, which
 * the fixture clears after each of them; a second Prefs on that path plays the next launch.
 */
#include "Glimra/Common/Prefs.h"

#include "Glimra/Common/PrefsWriter.h"
#include "tests/clock/ManualClock.h"
#include "tests/support/HeldLock.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QSignalSpy>

#include <sys/stat.h>

namespace Glimra {
namespace {

using Platform::Key;
using Platform::Shortcut;
using Testing::eventually;

// The folder is made up front, as neither store() nor a lock beside the file could create it.
// Removing the file afterwards lets the next test start from the defaults.
class PrefsTest : public testing::Test {
protected:
    PrefsTest() { QDir().mkpath(QFileInfo(file).path()); }
    ~PrefsTest() override { file.remove(); }

    // Replaces the whole file, and closes it so that the contents are on disk before a Prefs reads
    // them. A failed assertion here leaves only this helper, not the test that called it.
    void store(const QByteArray& contents)
    {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
    }

    // Opens the path afresh on each call, so that polling sees the latest write. A file that is
    // missing gives an empty list, and the polling simply goes on.
    QByteArrayList storedLines()
    {
        QFile stored(file.fileName());
        return stored.open(QIODevice::ReadOnly) ? stored.readAll().split('\n') : QByteArrayList();
    }

    QFile file{qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Glimra/Glimra.conf"_s};
};

TEST_F(PrefsTest, WhatCannotBeReadGivesTheDefaults)
{
    // The second entry needs its length of 16 because the zero byte would otherwise end it after
    // one character. In the third, 1e999 overflows a double, last-2 has no width, and Ctrl+ names
    // no key.
    const QByteArrayList files{
        "",
        QByteArray("\xff\x00[[=\n\"@Variant(", 16),
        "[General]\ncolor=red\nweight=5\nwindowShadow=maybe\nhistoryLimit=many\nformat=jpg\nfirstRunDone=perhaps\n"
        "folder=/nowhere\nlast-1=\"{{1e999, 2}, {3, 4}}\"\nlast-2=\"{{1, 2}, {0, 4}}\"\nshortcut-area=Ctrl+\n",
    };
    for (const QByteArray& contents : files) {
        SCOPED_TRACE(contents.toStdString());
        store(contents);
        const Prefs prefs;
        EXPECT_EQ(prefs.colorIndex(), 0);
        EXPECT_EQ(prefs.weight(), MarkWeight::medium);
        EXPECT_TRUE(prefs.windowShadow());
        EXPECT_EQ(prefs.historyLimit(), 200);
        EXPECT_EQ(prefs.format(), Prefs::Format::png);
        EXPECT_FALSE(prefs.firstRunDone());
        EXPECT_FALSE(prefs.folder());
        EXPECT_FALSE(prefs.lastArea(1));
        EXPECT_FALSE(prefs.lastArea(2));
        // An unreadable shortcut falls back to its default, unlike the empty entry in the next
        // test, which means that there is none. The history shortcut has no default to fall back
        // to.
        EXPECT_EQ(prefs.shortcut(ShortcutName::area), (Shortcut{Key::digit4, Qt::ControlModifier | Qt::ShiftModifier}));
        EXPECT_FALSE(prefs.shortcut(ShortcutName::history));
    }
}

TEST_F(PrefsTest, AssignmentsReachTheDiskAndSurviveARelaunch)
{
    // 10 / 1.5 is 6.666..., so rounding to whole points on the way to the disk would show.
    const Fennimor::Rect area(10 / 1.5, 20, 300.25, 200);
    const Shortcut comma{Key::comma, Qt::AltModifier};
    {
        Prefs prefs;
        prefs.setWeight(MarkWeight::thick);
        prefs.setFormat(Prefs::Format::jpeg);
        prefs.setWindowShadow(false);
        prefs.setLastArea(area, 7);
        prefs.setShortcut(ShortcutName::area, std::nullopt);
        prefs.setShortcut(ShortcutName::screen, comma);
        EXPECT_TRUE(prefs.setFolder(QDir::homePath()));
        EXPECT_FALSE(prefs.setFolder(u"/nowhere"_s));
        EXPECT_TRUE(eventually([&] {
            return testing::Value(storedLines(), testing::IsSupersetOf({"weight=2", "format=jpeg", "shortcut-area="}));
        }));
        // Nothing waits for this write: the end of the scope must see it to the disk, or the next
        // Prefs would not find the 4.
        prefs.setColorIndex(4);
    }
    const Prefs prefs;
    EXPECT_FALSE(prefs.windowShadow());
    EXPECT_EQ(prefs.lastArea(7), area);
    EXPECT_FALSE(prefs.shortcut(ShortcutName::area));
    EXPECT_EQ(prefs.shortcut(ShortcutName::screen), comma);
    EXPECT_EQ(prefs.folder(), QDir::homePath());
    EXPECT_EQ(prefs.colorIndex(), 4);
}

// Another program may hold the lock for as long as it likes, and a folder may take the file's name.
TEST_F(PrefsTest, AWriteThatTheFileRefusesReturnsAtOnceCostsOneReportAndIsMadeOnceItCanBe)
{
    /// Keeps the file from being written, and gives what lets it go.
    struct Obstacle {
        const char* name;
        PrefsError error;
        std::function<std::function<void()>(const QString& path)> raise;
    };
    const std::vector<Obstacle> obstacles{
        {"a held lock", PrefsError::locked,
         [](const QString& path) {
             // Shared, because std::function must be able to copy what it holds, and a copy must
             // let go of the same lock.
             auto lock = std::make_shared<Testing::HeldLock>(path + u".lock"_s);
             return [lock]() mutable { lock.reset(); };
         }},
        {"a folder", PrefsError::notWritten,
         [](const QString& path) {
             EXPECT_TRUE(QDir().mkdir(path));
             return [path] { EXPECT_TRUE(QDir().rmdir(path)); };
         }},
    };
    const Fennimor::Rect area(10, 20, 300, 200);
    for (const Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        // The round before has written the file, and mkdir() fails where a file already has the
        // name.
        file.remove();
        Testing::ManualClock clock;
        Prefs prefs;
        QList<Fennimor::Error> reports;
        QObject::connect(&prefs, &Prefs::notWritten, [&](const Fennimor::Error& error) { reports.append(error); });
        const std::function<void()> letGo = obstacle.raise(file.fileName());

        prefs.setLastArea(area, 3);
        prefs.setTool(u"arrow"_s);
        EXPECT_EQ(prefs.lastArea(3), area);
        // Each write that fails waits for its time to try again.
        const auto waitsToTryAgain = [&] { return eventually([&] { return clock.pendingCount() == 1; }); };
        ASSERT_TRUE(waitsToTryAgain());
        // Two more attempts fail here, a minute apart, and must neither add a report nor stop the
        // trying.
        for (int again = 0; again < 2; ++again) {
            clock.advance(std::chrono::minutes(1));
            ASSERT_TRUE(waitsToTryAgain());
        }
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports.first().code, obstacle.error);
        EXPECT_TRUE(reports.first().description().contains(u"Glimra.conf"_s));

        letGo();
        // The clock stands still by itself, so the retry runs only now. It must carry both values
        // set while the file refused, and leave no further attempt pending.
        clock.advance(std::chrono::minutes(1));
        EXPECT_TRUE(eventually([&] {
            return testing::Value(storedLines(),
                                  testing::IsSupersetOf({"last-3=\"{{10, 20}, {300, 200}}\"", "tool=arrow"}));
        }));
        EXPECT_EQ(reports.size(), 1);
        EXPECT_EQ(clock.pendingCount(), 0);
    }
}

// A FIFO stands for a home on the network that stopped answering: opening it waits for ever, and the write that waits
// there ends with the process.
TEST_F(PrefsTest, TheEndWaitsForAFileThatDoesNotAnswerOnlyAWhile)
{
    // Made while the path is still free, as opening a FIFO to read blocks until someone opens it
    // to write.
    auto prefs = std::make_unique<Prefs>();
    QList<Fennimor::Error> reports;
    QObject::connect(prefs.get(), &Prefs::notWritten, [&](const Fennimor::Error& error) { reports.append(error); });
    const QByteArray path = QFile::encodeName(file.fileName());
    ASSERT_EQ(mkfifo(path.constData(), S_IRUSR | S_IWUSR), 0);

    prefs->setColorIndex(3);
    EXPECT_EQ(prefs->colorIndex(), 3);
    // The destructor must give up by itself and report before it returns, since the count is
    // checked without any waiting.
    prefs.reset();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.first().code, PrefsError::unanswered);
}

TEST_F(PrefsTest, ObserversHearOnlyOfRealChanges)
{
    Prefs prefs;
    const QSignalSpy changes(&prefs, &Prefs::changed);
    // 200 is already the limit, and the window shortcut is unset by default, so neither call
    // changes a value.
    prefs.setHistoryLimit(200);
    prefs.setShortcut(ShortcutName::window, std::nullopt);
    EXPECT_EQ(changes.count(), 0);
    prefs.setHistoryLimit(50);
    EXPECT_EQ(changes.count(), 1);
}

} // namespace
} // namespace Glimra
