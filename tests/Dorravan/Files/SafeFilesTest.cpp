/*
 * Runs the file functions on a real temporary folder while a watch on the disk calls lets a rival
 * in, fails a call, stops the write or limits its length. The tests judge by the returned result
 * and by what the folder holds afterwards, so a leftover temporary file fails them as well.
 */
#include "Dorravan/Files/SafeFiles.h"

#include "Support/DiskWatch.h"
#include "Support/Samples.h"

#include <QTemporaryDir>

namespace Dorravan {
namespace {

using namespace Testing;
using SafeFiles::Access;
using testing::ElementsAre;
using testing::IsEmpty;

struct SafeFilesTest : testing::Test {
    QTemporaryDir folder;
    // Needs `folder` to be initialised first, hence the order of the two members.
    QString path = folder.filePath(u"file"_s);
};

/// The calls that a file system may lack.
const std::vector<QStringList> fileSystems{{}, {u"linkat"_s}, {u"linkat"_s, u"renameat2"_s}};

TEST_F(SafeFilesTest, ANewFileNeverTakesANameThatWasClaimedWhileItWasWritten)
{
    for (const QStringList& lacking : fileSystems) {
        bool hasRival = true;
        // The rival file appears during the write itself, at each watched call. A call in
        // `lacking` gets EINVAL, so writeNew has to manage without it.
        const DiskWatch watch([&](const QString& call, const QString&) {
            if (hasRival)
                putFile(path, "theirs");
            return lacking.contains(call) ? EINVAL : 0;
        });
        EXPECT_EQ(SafeFiles::writeNew(path, "ours", Access::usual).error().code, std::errc::file_exists);
        EXPECT_EQ(contentsOf(path), "theirs");

        hasRival = false;
        QFile::remove(path);
        EXPECT_TRUE(SafeFiles::writeNew(path, "ours", Access::ownerOnly));
        EXPECT_EQ(contentsOf(path), "ours");
        EXPECT_EQ(modeOf(path), 0600);
        EXPECT_THAT(entriesOf(folder.path()), ElementsAre(u"file"_s));
        QFile::remove(path);
    }
}

TEST_F(SafeFilesTest, AWriteThatIsStoppedLeavesNothingBehind)
{
    EXPECT_TRUE(killAtStep(0, [&] { std::ignore = SafeFiles::writeNew(path, "data", Access::usual); }));
    EXPECT_THAT(entriesOf(folder.path()), IsEmpty());

    putFile(path, "old");
    {
        // The 12 bytes of the text exceed the limit of 4, so both writes break off and must clear
        // up.
        const FullDisk full(4);
        EXPECT_EQ(SafeFiles::writePrivately(path, "far too long").error(), Error::file(EFBIG, path));
        EXPECT_FALSE(SafeFiles::writeNew(path + u'2', "far too long", Access::usual));
    }
    EXPECT_EQ(contentsOf(path), "old");
    EXPECT_THAT(entriesOf(folder.path()), ElementsAre(u"file"_s));
}

TEST_F(SafeFilesTest, LinksAreNeverFollowed)
{
    const QTemporaryDir elsewhere;
    const QString precious = elsewhere.filePath(u"precious"_s);
    putFile(precious, "keep");
    putFile(folder.filePath(u"tree/deep/leaf"_s), "");
    QFile::link(elsewhere.path(), folder.filePath(u"tree/deep/link"_s));
    QFile::link(elsewhere.path(), folder.filePath(u"link"_s));
    QFile::link(precious, path);

    EXPECT_FALSE(SafeFiles::writeNew(path, "new", Access::usual));
    EXPECT_TRUE(SafeFiles::writePrivately(path, "new"));
    // The slash in `link/` would lead a plain path lookup into the target folder, yet the link
    // itself must go. An absent name counts as removed.
    for (const QString& name : {u"tree"_s, u"link/"_s, u"file"_s, u"absent"_s})
        EXPECT_TRUE(SafeFiles::remove(folder.filePath(name)));

    EXPECT_THAT(entriesOf(folder.path()), IsEmpty());
    EXPECT_EQ(contentsOf(precious), "keep");
}

TEST_F(SafeFilesTest, ReadingAPipeFailsInsteadOfWaiting)
{
    // Opening a pipe without a writer blocks by default, so a plain open would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path), S_IRWXU), 0);
    EXPECT_FALSE(SafeFiles::read(path));
}

} // namespace
} // namespace Dorravan
