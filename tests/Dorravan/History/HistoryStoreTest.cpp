/*
 * Saves shots into a HistoryStore through a fixture and compares what the store returns with what
 * lies on disk. Pictures come back through document and preview. Texts go in through setText,
 * which is given the version of the contents they were read from. The cases cover order and
 * eviction, file modes, links, and pictures that are reduced or very tall.
 */
#include "Dorravan/Redaction.h"
#include "History/HistoryFixture.h"

#include <QPainter>

namespace Dorravan {
namespace {

using namespace Fennimor;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// Googletest builds a new fixture for each test, so no test depends on shots that another one
// saved.
struct HistoryStoreTest : testing::Test, History {};

TEST_F(HistoryStoreTest, AnEmptyHistoryTouchesNothing)
{
    EXPECT_EQ(HistoryStore::defaultDirectory(), qEnvironmentVariable("XDG_DATA_HOME") + u"/Glimra/History"_s);
    EXPECT_THAT(store.all(), IsEmpty());
    EXPECT_EQ(store.document(id(1)).error().code, ShotError::notFound);
    EXPECT_FALSE(store.preview(id(1)));
    EXPECT_TRUE(store.setText(u"Text"_s, {}, id(1), {}));
    // Comes last, because neither the failed lookups nor the text for an unknown shot may have
    // created anything.
    EXPECT_THAT(entriesOf(home.path()), IsEmpty());
}

TEST_F(HistoryStoreTest, AShotComesBackSealedAtItsOwnScale)
{
    const Annotation arrow(AnnotationKind::arrow, {300, 200}, Point(500, 200));
    // At scale 1.5 the picture measures 660 by 400 points, so the crop lies wholly inside it and
    // covers 900 by 450 pixels.
    const ShotDocument open(noise({990, 600}), 1.5,
                            {.annotations = {Redaction::mark({0, 0, 100, 100}), arrow}, .crop = Rect(0, 0, 600, 300)});
    ASSERT_TRUE(store.save(open, item(1), noLimit));

    const HistoryItem record = reload().at(0);
    EXPECT_EQ(record.title, u"Title"_s);
    EXPECT_EQ(record.text, QString());
    EXPECT_EQ(record.isRead, false);

    const ShotDocument reopened = *store.document(id(1));
    EXPECT_EQ(reopened.scale(), 1.5);
    EXPECT_TRUE(reopened.image == open.sealed()->image);
    EXPECT_EQ(reopened.state, open.sealed()->state);

    const QImage preview = store.preview(id(1)).value();
    // The cropped 600 by 300 points shrink to a width of 440, or 0.733 pixels a point. Pixel (20,
    // 20) is then about point (27, 27), inside the mark, and pixel (290, 146) about point (395,
    // 199), on the arrow's line.
    EXPECT_EQ(preview.size(), QSize(440, 220));
    EXPECT_EQ(preview.pixelColor(20, 20), Redaction::ink.toQColor());
    EXPECT_EQ(preview.pixel(290, 146), arrow.style.color.toQColor().rgb());
}

TEST_F(HistoryStoreTest, ADocumentReadReducedNeverTakesThePlaceOfTheWholePicture)
{
    keep({1});
    const QByteArray whole = contentsOf(pathOf(1, u"picture.png"_s));
    ShotDocument reduced = shot(2);
    reduced.reduction = 2;
    EXPECT_FALSE(store.save(reduced, item(1), noLimit));
    EXPECT_EQ(contentsOf(pathOf(1, u"picture.png"_s)), whole);
    // An id that holds nothing yet is refused too, so the reduction alone decides, not the picture
    // that would be lost.
    EXPECT_FALSE(store.save(reduced, item(2), noLimit));
    EXPECT_THAT(numbersOf(reload()), ElementsAre(1));
}

TEST_F(HistoryStoreTest, TheLongestScrollShotIsKeptAndReopened)
{
    QImage page(3333, 30'000, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(3300, 29'970, noise({33, 30}));
    ASSERT_TRUE(store.save({page, 1}, item(1), noLimit));
    page = {};

    const QImage reopened = store.document(id(1))->image;
    EXPECT_EQ(reopened.size(), QSize(3333, 30'000));
    EXPECT_TRUE(reopened.copy(3300, 29'970, 33, 30) == noise({33, 30}));
}

TEST_F(HistoryStoreTest, NewShotsGoFirstAndTheOldestMakeRoom)
{
    keep({1, 2, 3});
    // Saving under a known id replaces the shot where it stands: 2 stays in the middle, and the
    // count of 3 evicts nothing.
    EXPECT_THAT(numbersOf(*store.save(shot(9), item(2), 3)), ElementsAre(3, 2, 1));
    EXPECT_TRUE(store.document(id(2))->image == shot(9).image);

    EXPECT_THAT(numbersOf(*store.save(shot(4), item(4), 3)), ElementsAre(4, 3, 2));
    EXPECT_FALSE(QFile::exists(pathOf(1)));
    EXPECT_THAT(numbersOf(*store.remove(id(3))), ElementsAre(4, 2));
    EXPECT_FALSE(QFile::exists(pathOf(3)));
    EXPECT_EQ(indexed(), store.all());

    // A negative limit keeps nothing, not even the shot being saved, but the index file remains.
    EXPECT_THAT(*store.save(shot(5), item(5), -1), IsEmpty());
    EXPECT_THAT(entriesOf(directory), ElementsAre(u"index.json"_s));
    EXPECT_THAT(indexed(), IsEmpty());
}

TEST_F(HistoryStoreTest, OnlyAReadingOfTheCurrentContentsIsStored)
{
    keep({1});
    const std::optional<QUuid> first = store.all().front().version;
    ASSERT_TRUE(store.setText(u"secret"_s, {}, id(1), first));
    EXPECT_EQ(indexed().front().text, u"secret"_s);
    EXPECT_EQ(indexed().front().title, u"Title"_s);

    keep({1});
    const HistoryItems waiting = store.all();
    // Shot 1 has been saved again and has a new version, so a text with the former version, or
    // with none, must leave the list as it was.
    EXPECT_EQ(*store.setText(u"secret"_s, u"secret"_s, id(1), first), waiting);
    EXPECT_EQ(*store.setText(u"secret"_s, u"secret"_s, id(1), std::nullopt), waiting);
    EXPECT_FALSE(contentsOf(indexPath).contains("secret"));

    ASSERT_TRUE(store.setText(u"public"_s, u"New"_s, id(1), waiting.front().version));
    EXPECT_EQ(indexed().front().title, u"New"_s);
    EXPECT_EQ(indexed().front().isRead, true);
}

TEST_F(HistoryStoreTest, ItIsPrivateWhateverTheUmask)
{
    ::umask(0);
    // Made beforehand under umask 0, the directory starts out open to everyone, so the store has
    // to narrow the mode of a folder it finds.
    QDir().mkpath(directory);
    keep({1});
    for (const QString& folder : {directory, pathOf(1)}) {
        EXPECT_EQ(modeOf(folder), 0700);
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
            EXPECT_EQ(modeOf(file.filePath()), 0600) << qPrintable(file.fileName());
    }
}

TEST_F(HistoryStoreTest, NothingBehindALinkIsDeletedOrReplaced)
{
    keep({1});
    const QTemporaryDir elsewhere;
    putFile(elsewhere.filePath(u"preview.png"_s), "theirs");
    QFile::link(elsewhere.path(), pathOf(1, u"inside"_s));
    // This link is there before the reload and the one for shot 3 only after it, so both reading
    // the directory and saving to a taken name meet a link.
    QFile::link(elsewhere.path(), pathOf(2));
    reload();
    QFile::link(elsewhere.path(), pathOf(3));
    keep({3});
    ASSERT_TRUE(store.trim(0));

    EXPECT_THAT(entriesOf(directory), ElementsAre(u"index.json"_s));
    EXPECT_THAT(entriesOf(elsewhere.path()), ElementsAre(u"preview.png"_s));
    EXPECT_EQ(contentsOf(elsewhere.filePath(u"preview.png"_s)), "theirs");
}

} // namespace
} // namespace Dorravan
