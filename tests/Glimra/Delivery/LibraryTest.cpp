/*
 * Exercises the history library: how items get titles, how marks are kept over a stored shot, how
 * previews follow it and how text is read from it. A test usually adds a shot through `add`, which
 * settles the queued work, and then calls `onceRead`, because the reading of the text ends later
 * than the adding. The items handed out are copies, so a test asks the library again to see a
 * changed title or width.
 */
#include "DeliveryFixture.h"
#include "Fennimor/UuidText.h"
#include "tests/support/LargePicture.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/Warnings.h"

#include <QSignalSpy>

namespace Glimra {
namespace {

using Dorravan::HistoryItem;
using Testing::eventually;

class LibraryTest : public DeliveryFixture {
protected:
    // The callback must have run by the time `settle` returns; if the add gave no item, `value()`
    // throws and the test fails.
    HistoryItem add(const ShotDocument& document, const ShotSource& source = {})
    {
        std::optional<HistoryItem> added;
        library.add(document, source, [&](const auto& item) { added = item; });
        settle();
        return added.value();
    }

    // Call this only for an item that is in the library, because each round of the wait
    // dereferences the lookup.
    HistoryItem onceRead(QUuid id)
    {
        EXPECT_TRUE(eventually([&] { return library.item(id)->isRead == true; }));
        return *library.item(id);
    }

    QObject context;
};

TEST_F(LibraryTest, TitlesComeFromTheWindowThenTheTextAndNeverFromWhatWasHidden)
{
    const ShotSource ledger{u"Ledger"_s, u"Invoice 12"_s};
    const ShotDocument page = shot(u"Salary overview"_s, u"Second line"_s);
    // A window title outlasts the reading, while the app's name gives way to the first line read.
    // Once that line is hidden, the window title is not used either: "Invoice 12" gives way to
    // "Ledger", and after reading to "Second line". A shot with neither source nor text stays
    // "Shot".
    const struct {
        ShotDocument document;
        ShotSource source;
        QString atFirst;
        QString afterReading;
    } cases[] = {
        {page, ledger, u"Invoice 12"_s, u"Invoice 12"_s},
        {page, {.app = ledger.app}, u"Ledger"_s, u"Salary overview"_s},
        {withFirstLineHidden(page), ledger, u"Ledger"_s, u"Second line"_s},
        {shot(), {}, u"Shot"_s, u"Shot"_s},
    };
    for (const auto& [document, source, atFirst, afterReading] : cases) {
        const HistoryItem item = add(document, source);
        EXPECT_EQ(item.title, atFirst);
        EXPECT_EQ(onceRead(item.id).title, afterReading);
    }
}

TEST_F(LibraryTest, HidingWhileTheShotIsBeingReadLeavesNothingOfIt)
{
    const ShotDocument page = shot(u"Salary overview"_s, u"Second line"_s);
    const HistoryItem item = add(page, {.window = u"Salary"_s});
    // The marks follow the add without waiting for the reading, which may still be at work on the
    // uncovered picture. What it finds there must not reach the item.
    library.keepMarks(withFirstLineHidden(page), item, &context, {});
    settle();
    const HistoryItem kept = onceRead(item.id);
    EXPECT_EQ(kept.text, u"Second line"_s);
    // The window title "Salary" from the add has to be gone as well.
    EXPECT_EQ(kept.title, u"Second line"_s);
}

TEST_F(LibraryTest, TheRetryOfAFailedWriteDoesNotBringBackTheOldTitle)
{
    const ShotDocument hidden = withFirstLineHidden(shot(u"Salary overview"_s));
    const HistoryItem item = onceRead(add(shot(u"Salary overview"_s)).id);
    ASSERT_EQ(item.title, u"Salary overview"_s);
    {
        const Testing::ExpectedWarnings log;
        // The obstacle lasts as long as this block, so the write fails inside it and the second
        // attempt below runs without it.
        const auto obstacle = obstruct(history);
        std::optional<bool> isWritten;
        library.keepMarks(hidden, item, &context, [&](bool written) { isWritten = written; });
        settle();
        EXPECT_EQ(isWritten, false);
        EXPECT_EQ(card(), QStringList(historyFailure));
    }
    // The retry passes the same old item, whose title is still "Salary overview". The library must
    // not take the title from it: the only line is now hidden, so "Shot" is what remains.
    library.keepMarks(*hidden.sealed(), item, &context, {});
    settle();
    EXPECT_EQ(library.item(item.id)->title, u"Shot"_s);
}

TEST_F(LibraryTest, OperationsTakeEffectInOrderAndQuittingWaitsForTheLast)
{
    const HistoryItem item = add(shot());
    ShotDocument cropped = shot();
    // Both edits are queued without settling in between, and the request for the document comes
    // behind them. The width of 120 must win over 100 in the record as well as in the reopened
    // document.
    for (const double width : {100, 120}) {
        cropped.state.crop = Fennimor::Rect(0, 0, width, 50);
        library.keepMarks(cropped, item, &context, {});
    }
    std::optional<Fennimor::Size> reopened;
    const Job job = library.document(item.id, &context, [&](const auto& document) { reopened = document->size(); });
    settle();
    EXPECT_EQ(library.item(item.id)->width, 120);
    ASSERT_TRUE(eventually([&] { return reopened.has_value(); }));
    EXPECT_EQ(reopened, Fennimor::Size(120, 50));

    library.remove(item.id);
    // Marks that arrive after the removal must not bring the item back.
    library.keepMarks(cropped, item, &context, {});
    settle();
    EXPECT_TRUE(library.items().empty());
}

TEST_F(LibraryTest, APreviewFollowsItsShot)
{
    const HistoryItem item = add(shot());
    const QSignalSpy changes(&library, &Library::previewChanged);
    library.loadPreview(item.id);
    ASSERT_TRUE(eventually([&] { return changes.count() == 1; }));
    // This point lies within the area that hiding the first line covers, so its colour tells which
    // state the preview was made from: white before, the colour of the cover after.
    EXPECT_EQ(library.preview(item.id).pixelColor(10, 10), Qt::white);

    library.keepMarks(withFirstLineHidden(shot()), item, &context, {});
    // Nobody asks for the preview a second time; the library has to renew the loaded one by itself
    // when the marks change.
    ASSERT_TRUE(eventually([&] { return changes.count() == 2; }));
    EXPECT_EQ(library.preview(item.id).pixelColor(10, 10), QColor(0x1C1D20));

    library.trim(0);
    settle();
    EXPECT_TRUE(library.preview(item.id).isNull());
}

TEST_F(LibraryTest, CatchingUpReadsWhatAnEarlierRunLeftUnread)
{
    const QTemporaryDir folder;
    const HistoryItem untitled(QUuid::createUuid(), clock.now(), {}, {}, {}, {});
    const HistoryItem titled(QUuid::createUuid(), clock.now(), u"Mine"_s, {}, {}, {});
    // Saving through the store, not through a library, leaves both shots on disk without anything
    // having read them.
    Dorravan::HistoryStore store(folder.path());
    for (const HistoryItem& item : {untitled, titled})
        ASSERT_TRUE(store.save(shot(u"Left unread"_s), item, 10));

    Library later(folder.path());
    later.catchUp();
    ASSERT_TRUE(eventually([&] { return std::ranges::count(later.items(), true, &HistoryItem::isRead) == 2; }));
    EXPECT_EQ(later.item(untitled.id)->title, u"Left unread"_s);
    // Reading supplies a title only where there was none, but it stores the text either way.
    EXPECT_EQ(later.item(titled.id)->title, u"Mine"_s);
    EXPECT_EQ(later.item(titled.id)->text, u"Left unread"_s);
}

TEST_F(LibraryTest, ReadingAShotTooLargeToHoldTakesOnlyAReducedCopy)
{
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer's shadow and quarantine are no memory of the program's, and the reading, at idle priority, waits
    // for the rest of a loaded test run.
    GTEST_SKIP() << "resident memory means nothing under the address sanitizer";
#endif
    const QTemporaryDir folder;
    const HistoryItem item(QUuid::createUuid(), clock.now(), u"Large"_s, {}, {}, {});
    ASSERT_TRUE(Dorravan::HistoryStore(folder.path()).save(shot(), item, 10));
    // The small shot saved above gives the store a proper record; only its picture file is then
    // replaced with the large one.
    QFile picture(folder.filePath(Fennimor::uuidText(item.id) + u"/picture.png"_s));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly | QIODevice::Truncate) && picture.write(Testing::largePng()) > 0);
    picture.close();

    // Created after the large file is written, so that the work of producing it does not count as
    // growth.
    const PeakMemory peak;
    Library later(folder.path());
    later.catchUp();
    ASSERT_TRUE(eventually([&] { return later.item(item.id) && later.item(item.id)->isRead == true; }));
    // The shift by 20 turns 768 MiB into 805,306,368 bytes; the message shifts back by as much.
    constexpr qint64 mostBytes = qint64(768) << 20;
    EXPECT_LT(peak.growth(), mostBytes) << "reading took " << (peak.growth() >> 20) << " MB";
}

} // namespace
} // namespace Glimra
