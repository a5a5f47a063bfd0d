/*
 * Damages the index, the pictures or the folders of a history behind the store's back, then
 * reloads it and checks what is recovered, thrown away or left alone. The folders hold the shots
 * and the index their records, so a test can take either away: a record without a folder is
 * dropped, and a folder without a record is adopted if its picture can be read. Several tests also
 * compare the index file after the reload and the copies of damaged ones kept beside it.
 */
#include "History/HistoryFixture.h"
#include "Support/DiskWatch.h"
#include "tests/support/Warnings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

namespace Dorravan {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const QString picture = u"picture.png"_s;

struct HistoryRepairTest : testing::Test, History {};

/// The PNG with another size in its header, and a checksum to match.
QByteArray declaring(QByteArray png, quint32 side)
{
    // A PNG opens with 8 bytes of signature and 4 of chunk length. The 17 bytes from there are the
    // chunk's type, 4, and its data, 13, which begins with width and height. The checksum covers
    // these 17 and follows them.
    constexpr int header = 12;
    constexpr int headerSize = 17;
    qToBigEndian(side, png.data() + header + 4);
    qToBigEndian(side, png.data() + header + 8);
    // The CRC-32 of the PNG standard, bit by bit: it starts with all bits set and is stored
    // inverted. Without a matching checksum, a decoder could refuse the header before it looks at
    // the size.
    quint32 crc = ~0U;
    for (const char byte : png.mid(header, headerSize)) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    qToBigEndian(~crc, png.data() + header + headerSize);
    return png;
}

TEST_F(HistoryRepairTest, RecordsWithoutAFolderAreDroppedAndTheIndexIsReadOnce)
{
    keep({1, 2});
    QDir(pathOf(2)).removeRecursively();
    EXPECT_THAT(numbersOf(reload()), ElementsAre(1));
    // The reload dropped the record from the store but did not write the index, so the file still
    // lists both.
    EXPECT_THAT(numbersOf(indexed()), ElementsAre(2, 1));

    // Emptied behind the store's back: the answer still comes from memory.
    putFile(indexPath, IndexFile::encode({}));
    EXPECT_EQ(store.all().at(0).title, u"Title"_s);
}

TEST_F(HistoryRepairTest, AFolderWithoutARecordIsAdoptedByTheDateOfItsPicture)
{
    keep({1, 3});
    ShotDocument cropped = shot(2);
    cropped.state.crop = Fennimor::Rect(1, 1, 10.5, 7);
    ASSERT_TRUE(store.save(cropped, item(2), noLimit));
    QFile file(pathOf(2, picture));
    // An adopted shot takes its date from here. At 2000 seconds it belongs between shots 1 and 3,
    // and the order below shows that it is put there, not at an end.
    ASSERT_TRUE(file.open(QFile::ReadOnly) && file.setFileTime(item(2).date, QFile::FileModificationTime));
    putFile(indexPath, IndexFile::encode({item(3), item(1)}));

    ASSERT_THAT(numbersOf(reload()), ElementsAre(3, 2, 1));
    // Title, application and text cannot be known from the folder. The size comes from the crop,
    // with 10.5 rounded up to 11.
    HistoryItem expected(id(2), item(2).date, {}, {}, {}, {11, 7});
    // The version cannot be foretold, so it is taken from the result; value() throws if there is
    // none.
    expected.version = store.all()[1].version.value();
    expected.isRead = false;
    EXPECT_EQ(store.all()[1], expected);
    EXPECT_EQ(indexed(), store.all());
}

TEST_F(HistoryRepairTest, ADamagedIndexCostsNoShot)
{
    keep({1, 2});
    const QByteArray whole = contentsOf(indexPath);
    for (const QByteArray& damaged : {QByteArray(), whole.chopped(9), "{}"_ba, "[7]"_ba, QByteArray(100'000, '[')}) {
        putFile(indexPath, damaged);
        EXPECT_THAT(numbersOf(reload()), UnorderedElementsAre(1, 2));
        EXPECT_THAT(numbersOf(indexed()), UnorderedElementsAre(1, 2));
    }

    // If the list were cut after two entries as it stands, the dropped third would take the folder
    // of shot 2 with it, though the first entry still needs it.
    putFile(indexPath, IndexFile::encode({item(2), item(1), item(2)}));
    reload();
    EXPECT_THAT(numbersOf(*store.trim(2)), ElementsAre(2, 1));
    EXPECT_TRUE(store.document(id(2)));
}

/// The records of the shots 3, 2 and 1, each with a title and an application of its own, in an index with some damage.
struct DamagedIndex {
    const char* damage;
    // Gets the whole index and its records, newest first, so records[1] is that of shot 2, and
    // returns the bytes for the file.
    std::function<QByteArray(const QByteArray& index, const QByteArrayList& records)> damaged;
    History::Numbers keptWhole; ///< Their records come back as they were.
    History::Numbers keptInPart; ///< Their records keep id, date, title and application, and are read again.
    History::Numbers adopted; ///< From their folders alone.
    bool isKept; ///< The file stays beside the new index.
};

TEST_F(HistoryRepairTest, ADamagedIndexKeepsEveryRecordThatCanBeRead)
{
    const auto withRecords = [](const QByteArrayList& records) { return '[' + records.join(',') + ']'; };
    // The cut falls in the title of shot 1, after its id and date, but a record without its end
    // gives nothing, so the shot is adopted from its folder. A key of a later version is no
    // damage. A shot listed twice is, even though the first of its records is read whole.
    const DamagedIndex damages[] = {
        {"a record with a wrong type",
         [&](const QByteArray&, QByteArrayList records) {
             records[1].replace(R"("width":20)", R"("width":"20")");
             return withRecords(records);
         },
         {3, 1},
         {2},
         {},
         true},
        {"a file cut short",
         [](const QByteArray& index, const QByteArrayList&) { return index.first(index.lastIndexOf("Shot 1")); },
         {3, 2},
         {},
         {1},
         true},
        {"a record with a key of a later version",
         [&](const QByteArray&, QByteArrayList records) {
             records[1].replace("{", R"({"tags":["a","b"],"pinned":{"x":1},)");
             return withRecords(records);
         },
         {3, 2, 1},
         {},
         {},
         false},
        {"a shot listed twice",
         [&](const QByteArray&, QByteArrayList records) {
             records.append(QByteArray(records[1]).replace("Shot 2", "Other"));
             return withRecords(records);
         },
         {3, 2, 1},
         {},
         {},
         true},
    };
    for (const auto& [damage, damaged, keptWhole, keptInPart, adopted, isKept] : damages) {
        SCOPED_TRACE(damage);
        History history;
        for (const uint number : {1, 2, 3}) {
            HistoryItem record = item(number);
            record.title = u"Shot %1"_s.arg(number);
            record.app = u"App %1"_s.arg(number);
            ASSERT_TRUE(history.store.save(shot(number), record, noLimit));
            ASSERT_TRUE(history.store.setText(u"Text"_s, {}, id(number), history.store.all().front().version));
            QFile file(history.pathOf(number, picture));
            ASSERT_TRUE(file.open(QFile::ReadOnly) && file.setFileTime(item(number).date, QFile::FileModificationTime));
        }
        const HistoryItems before = history.store.all();
        const QByteArray index = contentsOf(history.indexPath);
        // Works since no brace occurs inside these records. `[{a},{b}]` loses its brackets and
        // splits into `{a`, `,{b` and an empty end, which is removed; then each piece loses its
        // leading comma, if it has one, and gets its brace back.
        QByteArrayList records = index.sliced(1).chopped(1).split('}');
        records.removeLast();
        for (QByteArray& record : records)
            record = record.sliced(record.startsWith(',')) + '}';
        const QByteArray damagedIndex = damaged(index, records);
        putFile(history.indexPath, damagedIndex);

        const HistoryItems after = history.reload();
        ASSERT_THAT(numbersOf(after), ElementsAre(3, 2, 1));
        for (const uint number : keptWhole)
            EXPECT_EQ(after.at(3 - number), before.at(3 - number)) << number;
        for (const uint number : keptInPart) {
            const HistoryItem& record = after.at(3 - number);
            EXPECT_EQ(record.title, u"Shot %1"_s.arg(number));
            EXPECT_EQ(record.app, u"App %1"_s.arg(number));
            EXPECT_EQ(record.date, item(number).date);
            EXPECT_EQ(record.width, 20);
            EXPECT_EQ(record.isRead, false);
        }
        for (const uint number : adopted) {
            EXPECT_EQ(after.at(3 - number).title, QString());
            EXPECT_EQ(after.at(3 - number).isRead, false);
        }
        if (isKept) {
            EXPECT_EQ(contentsOf(history.indexPath + u".damaged"_s), damagedIndex);
            EXPECT_EQ(history.indexed(), after);
        } else {
            EXPECT_FALSE(QFile::exists(history.indexPath + u".damaged"_s));
        }
    }
}

TEST_F(HistoryRepairTest, ADamagedIndexIsNotWrittenOverUntilItIsKept)
{
    keep({1, 2});
    const QByteArray damaged = contentsOf(indexPath).chopped(9);
    putFile(indexPath, damaged);
    const QString kept = indexPath + u".damaged"_s;
    {
        // Fails the copy alone; calls on other paths go through, so a save could still replace the
        // index if it did not depend on the copy.
        const DiskWatch noRoomForIt([&](const QString&, const QString& path) { return path == kept ? ENOSPC : 0; });
        EXPECT_THAT(numbersOf(reload()), UnorderedElementsAre(2, 1));
        EXPECT_FALSE(store.save(shot(3), item(3), noLimit));
        EXPECT_EQ(contentsOf(indexPath), damaged);
    }
    ASSERT_TRUE(store.save(shot(3), item(3), noLimit));
    EXPECT_EQ(contentsOf(kept), damaged);
    EXPECT_THAT(numbersOf(indexed()), UnorderedElementsAre(3, 2, 1));
}

TEST_F(HistoryRepairTest, EachDamagedIndexIsKeptBesideTheOthers)
{
    keep({1, 2});
    const QByteArray whole = contentsOf(indexPath);
    // Each reload repairs the index, so the next damage is a new one and needs a name of its own,
    // from .damaged-2 on.
    const QByteArray damages[] = {whole.chopped(9), whole.chopped(30), "[7]"_ba};
    for (const QByteArray& damaged : damages) {
        putFile(indexPath, damaged);
        EXPECT_THAT(numbersOf(reload()), UnorderedElementsAre(1, 2));
    }
    EXPECT_EQ(contentsOf(indexPath + u".damaged"_s), damages[0]);
    EXPECT_EQ(contentsOf(indexPath + u".damaged-2"_s), damages[1]);
    EXPECT_EQ(contentsOf(indexPath + u".damaged-3"_s), damages[2]);
    EXPECT_THAT(numbersOf(indexed()), UnorderedElementsAre(1, 2));
}

TEST_F(HistoryRepairTest, KeysOfALaterVersionOutliveEveryWriteOfTheIndex)
{
    keep({1, 2, 3});
    const QByteArray later = R"("tags":["a","b"],"pinned":{"x":1},"rating":4.5)";
    const QByteArray index = contentsOf(indexPath);
    const QByteArray record2 = R"({"id":")" + Fennimor::uuidText(id(2)).toLatin1() + '"';
    ASSERT_TRUE(index.contains(record2));
    // Puts the new keys in front of the id: sliced(1) drops the brace of the old opening, as the
    // new one has its own.
    putFile(indexPath, QByteArray(index).replace(record2, '{' + later + ',' + record2.sliced(1)));
    const auto laterKeysOf = [&](uint number) {
        for (const QJsonValue record : QJsonDocument::fromJson(contentsOf(indexPath)).array()) {
            if (record[u"id"_s].toString() == Fennimor::uuidText(id(number)))
                return QJsonObject{{u"tags"_s, record[u"tags"_s]},
                                   {u"pinned"_s, record[u"pinned"_s]},
                                   {u"rating"_s, record[u"rating"_s]}};
        }
        return QJsonObject();
    };
    const QJsonObject expected = QJsonDocument::fromJson('{' + later + '}').object();
    reload();

    // The list is 3, 2, 1, so shot 2 is at index 1. A save, a delete and a trim follow, since each
    // of them writes the index anew and could lose the keys.
    ASSERT_TRUE(store.setText(u"Read"_s, {}, id(2), store.all().at(1).version));
    EXPECT_EQ(laterKeysOf(2), expected);
    ASSERT_TRUE(store.save(shot(2), item(2), noLimit));
    EXPECT_EQ(laterKeysOf(2), expected);
    ASSERT_TRUE(store.remove(id(3)));
    EXPECT_EQ(laterKeysOf(2), expected);
    EXPECT_THAT(numbersOf(reload()), ElementsAre(2, 1));
    EXPECT_EQ(laterKeysOf(2), expected);
    EXPECT_FALSE(QFile::exists(indexPath + u".damaged"_s));

    ASSERT_TRUE(store.trim(1));
    EXPECT_THAT(numbersOf(indexed()), ElementsAre(2));
    EXPECT_EQ(laterKeysOf(2), expected);
}

TEST_F(HistoryRepairTest, AStartDropsWhatADeleteCutShortLeft)
{
    keep({1, 2, 3});
    // Shot 2 becomes a folder whose picture is already gone, shot 3 one that was renamed for
    // deletion but not yet deleted. Both are cleared away, while .notes.removed stays, as no id
    // stands in its name.
    QFile::remove(pathOf(2, picture));
    const QString aside = directory + u"/."_s + Fennimor::uuidText(id(3)) + u".removed"_s;
    ASSERT_TRUE(QDir().rename(pathOf(3), aside));
    putFile(directory + u"/.notes.removed"_s, "not ours");

    EXPECT_THAT(numbersOf(reload()), ElementsAre(1));
    EXPECT_THAT(entriesOf(directory), ElementsAre(u".notes.removed"_s, Fennimor::uuidText(id(1)), u"index.json"_s));
}

TEST_F(HistoryRepairTest, DamagedMarksCostOnlyTheMarks)
{
    keep({1});
    const QString marks = pathOf(1, u"marks.json"_s);
    // Empty, cut short, and valid JSON of the wrong type: each falls back to a shot without marks.
    for (const QByteArray& damaged : {QByteArray(), contentsOf(marks).chopped(3), R"({"annotations":7})"_ba}) {
        putFile(marks, damaged);
        const ShotDocument reopened = *store.document(id(1));
        EXPECT_TRUE(reopened.image == shot(1).image);
        EXPECT_EQ(reopened.state, Fennimor::DocumentState());
    }
}

TEST_F(HistoryRepairTest, APreviewThatTheEndOfTheProgramCutShortIsMadeAgain)
{
    keep({1});
    const QString preview = pathOf(1, u"preview.png"_s);
    const QByteArray whole = contentsOf(preview);
    QFile::remove(preview);

    reload();
    EXPECT_EQ(store.preview(id(1)).value().size(), QSize(40, 30));
    EXPECT_EQ(contentsOf(preview), whole);
}

TEST_F(HistoryRepairTest, AnOrphanIsDeletedWhenItSurelyHasNoPicture)
{
    const ExpectedWarnings fromTheCodec;
    keep({1});
    const QByteArray png = contentsOf(pathOf(1, picture));
    // Five orphans without a usable picture: a plain file, a folder with marks alone, an empty
    // picture, half a picture and one of an impossible size.
    putFile(pathOf(2), "a file in the folder's place");
    putFile(pathOf(3, u"marks.json"_s), "{}");
    putFile(pathOf(4, picture), "");
    putFile(pathOf(5, picture), png.left(png.size() / 2));
    // The checksum is right, but 900,000 by 900,000 pixels would take about three terabytes at 4
    // bytes each, so it is the size that rules this one out.
    putFile(pathOf(6, picture), declaring(png, 900'000));

    EXPECT_THAT(numbersOf(reload()), ElementsAre(1));
    EXPECT_THAT(entriesOf(directory), ElementsAre(Fennimor::uuidText(id(1)), u"index.json"_s));
}

TEST_F(HistoryRepairTest, WhatCannotBeReadJustNowOrIsNotOursIsLeftAlone)
{
    keep({1});
    QFile::remove(indexPath);
    // A link to itself cannot be opened, even by root.
    QFile::rename(pathOf(1, picture), pathOf(1, u"aside"_s));
    QFile::link(pathOf(1, picture), pathOf(1, picture));
    // The last two are ids, but one in lower case and one in braces, unlike the folders of shots,
    // so they too count as foreign.
    for (const QString& name :
         {u"notes"_s, u".hidden"_s, id(2).toString(QUuid::WithoutBraces), id(3).toString().toUpper()})
        putFile(directory + u'/' + name + u"/file"_s, "");
    const QStringList before = entriesOf(directory);

    EXPECT_THAT(reload(), IsEmpty());
    // Nothing was deleted, and no index was written either: the list from before had none.
    EXPECT_EQ(entriesOf(directory), before);

    // Once the picture can be opened again, the shot is adopted. Had the failure been taken for a
    // missing picture, its folder would be gone by now.
    QFile::remove(pathOf(1, picture));
    QFile::rename(pathOf(1, u"aside"_s), pathOf(1, picture));
    EXPECT_THAT(numbersOf(reload()), ElementsAre(1));
}

} // namespace
} // namespace Dorravan
