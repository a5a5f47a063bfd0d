/*
 * Breaks changes to a history at one disk call after another, by a kill or by an error, and checks
 * what the next start finds. The first two tests share a table of changes and one loop, which
 * gives each step a fresh history, interrupts the change there and compares the reloaded store
 * with the records from before. The other tests look at the order of the disk calls, a full disk
 * and folders without write permission.
 */
#include "History/HistoryFixture.h"
#include "Support/DiskWatch.h"

#include <unistd.h>

namespace Dorravan {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct HistoryFailureTest : testing::Test, History {};

/// A change to a history of the shots 3, 2 and 1.
struct Change {
    const char* name;
    // These must come through with record, picture, marks and preview intact, wherever the change
    // stops.
    History::Numbers untouched;
    History::Numbers deleted;
    Result<HistoryItems> (*apply)(HistoryStore&);
};

constexpr uint newPicture = 9;

/// With a mark, so that a shot that lost its marks shows.
ShotDocument marked(uint number)
{
    ShotDocument shot = History::shot(number);
    // The fixed id makes two calls with the same number compare equal; a random one would differ
    // each time.
    shot.state.annotations.emplace_back(Fennimor::AnnotationKind::arrow, Fennimor::Point(2, 3), Fennimor::Point(15, 9),
                                        std::nullopt, QUuid(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    return shot;
}

// With a limit of 3, saving a fourth shot pushes out shot 1. Saving under the id of shot 2
// replaces it and pushes out nothing, so 3 and 1 stay. trim(1) leaves the newest, shot 3.
const Change changes[] = {
    {"save", {3, 2}, {1}, [](HistoryStore& store) { return store.save(marked(newPicture), History::item(4), 3); }},
    {"rewrite", {3, 1}, {}, [](HistoryStore& store) { return store.save(marked(newPicture), History::item(2), 3); }},
    {"remove", {3, 1}, {2}, [](HistoryStore& store) { return store.remove(History::id(2)); }},
    {"trim", {3}, {2, 1}, [](HistoryStore& store) { return store.trim(1); }},
};

void expectNothingElseLost(History& history, const Change& change, const HistoryItems& before)
{
    const HistoryItems after = history.reload();
    for (const uint number : change.untouched) {
        // `before` lists 3, 2, 1, so shot 2 is at index 3 - 2 = 1.
        EXPECT_THAT(after, testing::Contains(before.at(3 - number)));
        const Result<ShotDocument> shot = history.store.document(History::id(number));
        EXPECT_TRUE(shot->image == History::shot(number).image);
        EXPECT_EQ(shot->state, marked(number).state);
        EXPECT_TRUE(history.store.preview(History::id(number)));
    }
    // Every row opens: a shot that was being written is either the old one or the new one, and one that was being
    // deleted is whole or gone.
    for (const uint number : History::numbersOf(after)) {
        const Result<ShotDocument> shot = history.store.document(History::id(number));
        ASSERT_TRUE(shot) << number;
        EXPECT_TRUE(shot->image == History::shot(number).image || shot->image == History::shot(newPicture).image);
        if (std::ranges::count(change.deleted, number)) {
            EXPECT_EQ(shot->state, marked(number).state) << number;
        }
    }
    // Nor does anything of a deleted shot stay behind once the program has started again.
    for (const uint number : change.deleted) {
        if (!std::ranges::count(History::numbersOf(after), number)) {
            const QString name = Fennimor::uuidText(History::id(number));
            EXPECT_TRUE(entriesOf(history.directory).filter(name).isEmpty()) << number;
        }
    }
    // Whatever was left lying about goes with the shots.
    EXPECT_TRUE(history.store.trim(0));
    EXPECT_THAT(entriesOf(history.directory), ElementsAre(u"index.json"_s));
}

/// `interrupt` makes the change go wrong at a step, and says whether it had that many.
void tryEveryStep(const std::function<bool(int step, const std::function<bool()>& change)>& interrupt)
{
    for (const Change& change : changes) {
        int step = 0;
        // Goes on until a pass comes through uninterrupted, which means that the step lies past
        // the change's last one.
        for (bool wasInterrupted = true; wasInterrupted; ++step) {
            SCOPED_TRACE(testing::Message() << change.name << " at step " << step);
            History history;
            for (const uint number : {1, 2, 3})
                ASSERT_TRUE(history.store.save(marked(number), History::item(number), History::noLimit));
            const HistoryItems before = history.store.all();
            wasInterrupted = interrupt(step, [&] { return bool(change.apply(history.store)); });
            expectNothingElseLost(history, change, before);
        }
        // The uninterrupted pass is counted too: a change with 5 steps ends with 6. A lower count
        // would mean that hardly a step was tried.
        EXPECT_GT(step, 5) << change.name;
    }
}

TEST(HistoryFailure, AKillAtAnyStepCostsNoOtherShot)
{
    tryEveryStep([](int step, const auto& change) { return killAtStep(step, change); });
}

TEST(HistoryFailure, AnErrorAtAnyStepIsReportedAndCostsNoOtherShot)
{
    tryEveryStep([](int step, const auto& change) {
        bool hasFailed = false;
        const DiskWatch watch([&](auto&&...) {
            // Counts down from `step` and fails from there on: with 2, the calls see 2, 1 and 0,
            // so the third fails and so does every later one. `hasFailed` thus stays true until
            // the change returns.
            hasFailed = step-- <= 0;
            return hasFailed ? EIO : 0;
        });
        const bool succeeded = change();
        // A change must fail exactly when a call failed, so neither a swallowed error nor a false
        // alarm passes.
        EXPECT_NE(succeeded, hasFailed);
        return hasFailed;
    });
}

TEST_F(HistoryFailureTest, FilesAndTheirFolderAreOnTheDiskBeforeTheIndexNamesThem)
{
    keep({1});
    QStringList steps;
    const DiskWatch watch([&](const QString& call, QString path) {
        steps << call + u' ' + QFileInfo(path.replace(Fennimor::uuidText(id(2)), u"shot"_s)).fileName();
        return 0;
    });
    keep({2});
    // Each file is synced under a temporary name and renamed into place, then its folder is synced
    // so that the rename itself lasts. The index comes last: written earlier, it could list a shot
    // whose files a power cut has taken.
    EXPECT_EQ(steps.join(u", "_s), u"fsync History, "
                                   "fsync .picture.png.new, rename picture.png, fsync shot, "
                                   "fsync .marks.json.new, rename marks.json, fsync shot, "
                                   "fsync .preview.png.new, rename preview.png, fsync shot, "
                                   "fsync .index.json.new, rename index.json, fsync History"_s);
}

TEST_F(HistoryFailureTest, AFullDiskLeavesARewrittenShotWithItsOldPictureAndNoOldText)
{
    keep({1});
    const std::optional<QUuid> version = store.all().front().version;
    ASSERT_TRUE(store.setText(u"secret"_s, {}, id(1), version));
    {
        // 1000 bytes are enough for the index but not for the picture, so the save fails after the
        // record has been replaced.
        const FullDisk onlyTheIndexFits(1000);
        EXPECT_TRUE(store.save(shot(newPicture), item(1), noLimit).error().isFileError());
    }
    const HistoryItem record = reload().at(0);
    EXPECT_EQ(record.text, QString());
    EXPECT_EQ(record.isRead, true);
    EXPECT_NE(record.version, version);
    EXPECT_TRUE(store.document(id(1))->image == shot(1).image);
    EXPECT_THAT(entriesOf(pathOf(1)), ElementsAre(u"marks.json"_s, u"picture.png"_s));
}

TEST_F(HistoryFailureTest, AReadOnlyHistoryRefusesEveryChangeAndKeepsItsShots)
{
    keep({1, 2});
    const HistoryItems before = store.all();
    const auto setMode = [&](mode_t mode) {
        for (const QString& folder : {home.path(), home.filePath(u"Glimra"_s), directory, pathOf(1), pathOf(2)})
            ::chmod(QFile::encodeName(folder), mode);
    };
    setMode(0555);
    // Root may write anywhere.
    const uid_t user = ::geteuid();
    constexpr uid_t nobody = 65534;
    // For an ordinary user this sets the id it already has and changes nothing.
    ASSERT_EQ(::seteuid(user == 0 ? nobody : user), 0);
    EXPECT_FALSE(store.save(shot(3), item(3), noLimit));
    EXPECT_FALSE(store.trim(0));
    EXPECT_EQ(store.all(), before);
    EXPECT_FALSE(store.remove(id(2)));
    EXPECT_EQ(store.all(), before);
    // The modes can be restored only by the owner or root, so the user comes back first.
    ASSERT_EQ(::seteuid(user), 0);
    setMode(0700);

    // The shot that could not be deleted is still in the next index, with all that its record told.
    ASSERT_TRUE(store.trim(noLimit));
    EXPECT_EQ(reload(), before);
    EXPECT_TRUE(store.document(id(2)));
}

} // namespace
} // namespace Dorravan
