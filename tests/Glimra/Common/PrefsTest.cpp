#include "Glimra/Common/Prefs.h"

#include "tests/support/Testing.h"

#include <QDir>
#include <QSignalSpy>

namespace Glimra {
namespace {

using Platform::Key;
using Platform::Shortcut;

class PrefsTest : public testing::Test {
protected:
    PrefsTest() { QDir().mkpath(QFileInfo(file).path()); }
    ~PrefsTest() override { file.remove(); }

    void store(const QByteArray& contents)
    {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
    }

    QFile file{qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Glimra/Glimra.conf"_s};
};

TEST_F(PrefsTest, WhatCannotBeReadGivesTheDefaults)
{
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
        EXPECT_EQ(prefs.shortcut(ShortcutName::area), (Shortcut{Key::digit4, Qt::ControlModifier | Qt::ShiftModifier}));
        EXPECT_FALSE(prefs.shortcut(ShortcutName::history));
    }
}

TEST_F(PrefsTest, AssignmentsAreOnDiskAtOnceAndSurviveARelaunch)
{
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

        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_THAT(file.readAll().split('\n'), testing::IsSupersetOf({"weight=2", "format=jpeg", "shortcut-area="}));
    }
    const Prefs prefs;
    EXPECT_FALSE(prefs.windowShadow());
    EXPECT_EQ(prefs.lastArea(7), area);
    EXPECT_FALSE(prefs.shortcut(ShortcutName::area));
    EXPECT_EQ(prefs.shortcut(ShortcutName::screen), comma);
    EXPECT_EQ(prefs.folder(), QDir::homePath());
}

TEST_F(PrefsTest, ObserversHearOnlyOfRealChanges)
{
    Prefs prefs;
    const QSignalSpy changes(&prefs, &Prefs::changed);
    prefs.setHistoryLimit(200);
    prefs.setShortcut(ShortcutName::window, std::nullopt);
    EXPECT_EQ(changes.count(), 0);
    prefs.setHistoryLimit(50);
    EXPECT_EQ(changes.count(), 1);
}

} // namespace
} // namespace Glimra
