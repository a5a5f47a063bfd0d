/*
 * Checks the parts of a history that need no disk: the word search and equality of records, the
 * JSON form of the index, and the choice of a title. One small record serves both as a HistoryItem
 * and as the bytes expected for it. The index tests damage such bytes and state what must be read
 * back: whole records, remnants of others, or nothing, with a flag for damage.
 */
#include "Dorravan/History/IndexFile.h"
#include "Dorravan/History/ShotTitle.h"
#include "Fennimor/UuidText.h"
#include "tests/support/Testing.h"

#include <QJsonArray>

namespace Dorravan {
namespace {

const QUuid someId(u"0a1b2c3d-0000-4000-8000-00000000beef");
const QDateTime leapDay({2024, 2, 29}, {23, 59, 59}, Qt::UTC);
const QByteArray smallestRecord = R"({"id":"0A1B2C3D-0000-4000-8000-00000000BEEF","date":"2024-02-29T23:59:59Z",)"
                                  R"("title":"Invoice","text":"","width":1440,"height":899})";

HistoryItem record(const QString& text = {})
{
    // The sizes are rounded to the 1440 and 899 of smallestRecord: 1439.5 goes up, 899.4999 down.
    return {someId, leapDay, u"Invoice"_s, {}, text, {1439.5, 899.4999}};
}

TEST(HistoryItem, MatchesWhenEveryWordIsSomewhere)
{
    HistoryItem item = record(u"Total 42 EUR\nCafé été Straße ﬁnal Łódź İzmir nai\u0308ve שָׁלוֹם 한국 कुल"_s);
    item.app = u"Terminal"_s;
    // A query without words matches. Otherwise words may come from different fields, as total from
    // the text, INVOICE from the title and terminal from the application. Case, accents, ligatures
    // and Hebrew points do not count, and decomposed Hangul finds the composed syllable.
    for (const QString& query : {u""_s, u" \t"_s, u"total\u00A0INVOICE terminal"_s, u"cafe ÉTÉ"_s, u"cafe\u0301"_s,
                                 u"STRASSE final"_s, u"lodz izmir naive"_s, u"שלום"_s, u"\u1112\u1161\u11AB"_s})
        EXPECT_TRUE(item.matches(query)) << query.toStdString();
    // One missing word is enough to fail, and a word may not run from one field into the next.
    // Another syllable or vowel is more than a missing accent: 하 does not find 한, nor कल find कुल.
    for (const QString& query : {u"invoice 43"_s, u"invoiceterminal"_s, u"하"_s, u"कल"_s})
        EXPECT_FALSE(item.matches(query)) << query.toStdString();
}

TEST(HistoryItem, EqualityKnowsEquivalentTextsAndAbsentFields)
{
    EXPECT_EQ(record(u"é"_s), record(u"e\u0301"_s));
    HistoryItem unread = record();
    unread.isRead = false;
    EXPECT_NE(unread, record());
    HistoryItem named = record();
    // An application that is present but null is not the same as none.
    named.app = QString();
    EXPECT_NE(named, record());
}

TEST(IndexFile, IsCompactWithWholeSecondsInUtcAndNoAbsentFields)
{
    HistoryItem item = record();
    // In the offset of one hour this reads 00:59:59.999 on 1 March, and must be written as
    // 23:59:59 UTC on 29 February.
    item.date = leapDay.addMSecs(999).toOffsetFromUtc(3600);
    EXPECT_EQ(IndexFile::encode({item}), '[' + smallestRecord + ']');
    EXPECT_EQ(IndexFile::encode({}), "[]");
}

TEST(IndexFile, ReadsBackWhateverTheTextsHold)
{
    HistoryItem full = record(u"\"quoted\" \\ line\nfeed\t\x01\0 é 🙂\\"_s);
    full.id = QUuid::createUuid();
    full.app = u"\""_s;
    full.version = QUuid::createUuid();
    full.isRead = false;
    // Decoding refuses a width like 1e300, so the setter has to bring both extremes to values that
    // can be read back.
    full.setSize({1e300, -1e300});
    const HistoryItems items{full, record()};
    EXPECT_EQ(IndexFile::decode(IndexFile::encode(items)), IndexFile::Contents{.items = items});
}

TEST(IndexFile, ABadRecordCostsItselfAloneAndKeepsWhatNamesItsShot)
{
    const QUuid otherId(u"0a1b2c3d-0000-4000-8000-00000000cafe");
    const QByteArray otherRecord = QByteArray(smallestRecord).replace("BEEF", "CAFE");
    HistoryItem other = record();
    other.id = otherId;
    HistoryItem remnant;
    remnant.id = otherId;
    remnant.date = leapDay;
    remnant.title = u"Invoice"_s;
    HistoryItem undated = remnant;
    undated.date = {};
    HistoryItem untitled = remnant;
    untitled.title.clear();

    struct Damage {
        // Replaced by `after` wherever it occurs in the second record.
        const char* before;
        const char* after;
        std::optional<HistoryItem> read; ///< What is read of the second record, whole or not.
        bool isWhole;
        QJsonObject laterKeys = {}; ///< Of the second record, to be written back with it.
    };
    // Another case in the id or an unknown key leaves the record whole. A bad value turns it into
    // a remnant, in which an unreadable date or title is empty. Without a readable id or a closing
    // brace, nothing of it is read.
    const Damage damages[] = {
        {"CAFE", "cafe", other, true},
        // A later version may write keys of its own.
        {"{",
         R"({"app":null,"isRead":null,"extra":[],"more":{"a":1},)",
         other,
         true,
         {{u"extra"_s, QJsonArray()}, {u"more"_s, QJsonObject{{u"a"_s, 1}}}}},
        {"\"title\"", "\"name\"", untitled, false},
        {"1440", "12.5", remnant, false},
        {"1440", "1e300", remnant, false},
        {"1440", "\"1440\"", remnant, false},
        {"59Z", "59", undated, false},
        {"\"\"", "null", remnant, false},
        {"{", R"({"isRead":1,)", remnant, false},
        {"{", R"({"app":7,)", remnant, false},
        {"CAFE", "CAFE0", {}, false},
        {"\"id\"", "\"ID\"", {}, false},
        {"}", "", {}, false},
    };
    for (const auto& [before, after, read, isWhole, laterKeys] : damages) {
        const IndexFile::Contents contents =
            IndexFile::decode('[' + smallestRecord + ',' + QByteArray(otherRecord).replace(before, after) + ']');
        IndexFile::Contents expected{.items = {record()}, .isDamaged = !isWhole};
        if (read)
            (isWhole ? expected.items : expected.remnants).push_back(*read);
        if (!laterKeys.isEmpty())
            expected.laterKeys.insert(otherId, laterKeys);
        EXPECT_EQ(contents, expected) << after;
    }
}

TEST(IndexFile, WhatIsLeftOfAFileCutShortOrListingAShotTwiceIsRead)
{
    HistoryItems items{record(), record(), record()};
    // Brackets and a quote inside a title must not be taken for the end of a record.
    items[0].title = u"\"}],{[\\"_s;
    items[1].id = QUuid::createUuid();
    items[2].id = QUuid::createUuid();
    const QByteArray whole = IndexFile::encode(items);
    EXPECT_EQ(IndexFile::decode(whole.chopped(1)), (IndexFile::Contents{.items = items, .isDamaged = true}));
    const qsizetype third = whole.lastIndexOf('{');
    const HistoryItems firstTwo(items.begin(), items.begin() + 2);
    // The opening up to the id takes 7 bytes and the id 36, so a cut at 40 goes through the id and
    // leaves no remnant either.
    for (const qsizetype cut : {third + 40, third + 1, third})
        EXPECT_EQ(IndexFile::decode(whole.first(cut)), (IndexFile::Contents{.items = firstTwo, .isDamaged = true}))
            << cut;

    HistoryItem again = items[0];
    again.title = u"Again"_s;
    // The first record of a shot wins over a second whole one, but a whole record wins over an
    // earlier remnant.
    const QByteArray remnantOfTheSecond = R"({"id":")" + Fennimor::uuidText(items[1].id).toLatin1() + R"("},)";
    EXPECT_EQ(IndexFile::decode(IndexFile::encode({items[0], again}).chopped(1) + ',' + remnantOfTheSecond
                                + IndexFile::encode({items[1]}).sliced(1)),
              (IndexFile::Contents{.items = firstTwo, .isDamaged = true}));

    for (const QByteArray& nothing : {"{}"_ba, "[7]"_ba, "null"_ba, QByteArray(100'000, '['), R"([{"id")"_ba})
        EXPECT_EQ(IndexFile::decode(nothing), IndexFile::Contents{.isDamaged = true}) << nothing.left(10).data();
    EXPECT_EQ(IndexFile::decode(" \n"), IndexFile::Contents());
}

TEST(ShotTitle, IsTheWindowElseAReadableLineElseTheApplication)
{
    const QString window = u" Invoice 12\n"_s;
    const QString app = u"Ledger"_s;
    const QString text = u"12:30\n\nOK 1\n\t שלום 7 \nLater"_s;
    EXPECT_EQ(ShotTitle::make(window, app, text, false), u"Invoice 12"_s);
    EXPECT_EQ(ShotTitle::make(u"  "_s, app, text, false), u"שלום 7"_s);
    // With the last argument true, the window's title is passed over although it has text.
    EXPECT_EQ(ShotTitle::make(window, app, text, true), u"שלום 7"_s);
    EXPECT_EQ(ShotTitle::make(window, app, {}, true), app);
    EXPECT_EQ(ShotTitle::make({}, u" "_s, u"42"_s, false), std::nullopt);
}

TEST(ShotTitle, IsCutBetweenCharactersAsTheUserSeesThem)
{
    // One character to the user, but 8 UTF-16 units: three pairs and two joiners. A limit of 80
    // units would end after the tenth family instead of the eightieth.
    const QString family = u"👨‍👩‍👧"_s;
    EXPECT_EQ(ShotTitle::make(family.repeated(120), {}, {}, false), family.repeated(80));
}

} // namespace
} // namespace Dorravan
