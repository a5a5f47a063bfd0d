/*
 * Drives an Editor without a window against a shot history on disk. Shots are kept in the library,
 * opened, marked through the editor's model and then sent out by closing, copying, deleting or a
 * preview, after which the tests look at the editor, the library's records and often the stored
 * files themselves. Much of this work finishes later, so actions are followed by settle() or
 * eventually() before their results are checked. Failures are provoked by obstructing the history
 * folder, by overwriting stored files or by making the clipboard refuse. The history limit, the
 * clipboard and the receipt panel are shared, so a state left by one step can decide the next.
 */
#include "Dorravan/History/ShotFolder.h"
#include "Dorravan/Pictures/PictureFile.h"
#include "EditorFixture.h"
#include "Fennimor/Marks/DocumentCoding.h"
#include "Fennimor/UuidText.h"
#include "Platform/Accessibility.h"
#include "Platform/Clipboard.h"
#include "tests/support/LargePicture.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/Warnings.h"

#include <QDir>

namespace Glimra {
namespace {

using Testing::eventually;

class EditorTest : public EditorFixture {
protected:
    // GoogleTest builds a new fixture for each test, so an editor never carries a shot or a query
    // into the next one. As a member of the derived class it is destroyed before the members of
    // the base fixtures.
    Editor editor;
};

// Follows one shot through search, marking, closing and reopening, to show that an ordinary mark
// is stored as an object and not drawn into the picture.
TEST_F(EditorTest, AKeptShotIsFoundByItsWordsAndReopenedWithItsMarksStillEditable)
{
    const HistoryItem invoice = keep(shot(u"Invoice overview"_s), {.app = u"Ledger"_s});
    const HistoryItem garden = keep(shot(u"Garden photos"_s));
    // The shot kept last is listed first, and an empty or blank query lists both. Case and word
    // order do not matter, but every word has to match: "ledger overview" takes one word from the
    // app's name and the other from the text, while "invoice garden" finds nothing because no
    // single shot has both.
    for (const auto& [query, found] : std::initializer_list<std::pair<QString, std::vector<QUuid>>>{
             {u""_s, {garden.id, invoice.id}},
             {u"GARDEN"_s, {garden.id}},
             {u"ledger overview"_s, {invoice.id}},
             {u"  "_s, {garden.id, invoice.id}},
             {u"invoice garden"_s, {}},
         }) {
        editor.setQuery(query);
        std::vector<QUuid> ids;
        for (const HistoryItem& item : editor.visibleItems())
            ids.push_back(item.id);
        EXPECT_EQ(ids, found) << query.toStdString();
    }

    // The last query of the loop is still set and lists nothing, so this also shows that a shot
    // can be opened by its id while the search hides it.
    open(editor, invoice.id);
    editor.model()->add(arrow());
    EXPECT_TRUE(editor.hasUnsavedMarks());
    // Unsaved is not the same as lost: the shot has a record and the history is on, so closing can
    // still store the arrow.
    EXPECT_FALSE(editor.wouldLoseMarks());
    // Closing drops the model at once, while the marks are still on their way to the disk. The
    // settle() below lets that write finish, so that reopening reads the new marks.
    editor.didClose();
    EXPECT_FALSE(editor.model());
    settle();

    open(editor, invoice.id);
    ASSERT_EQ(editor.model()->state().annotations.size(), 1);
    EXPECT_EQ(editor.model()->state().annotations.front().kind, Fennimor::AnnotationKind::arrow);
    EXPECT_FALSE(editor.hasUnsavedMarks());
    // Selecting and deleting the arrow works only on a mark that came back as an object of its
    // own.
    editor.model()->setSelectedID(editor.model()->state().annotations.front().id);
    editor.model()->deleteSelected();
    EXPECT_TRUE(editor.model()->state().annotations.empty());
    EXPECT_EQ(editor.query(), u"invoice garden"_s);
}

// Showing a shot replaces the model, and with it the zoom and the open "more" state. The tool and
// the query outlive it.
TEST_F(EditorTest, ShowingAShotStartsAfreshButKeepsTheToolAndTheSearch)
{
    editor.setQuery(u"words"_s);
    editor.show(shot(), std::nullopt);
    EXPECT_EQ(editor.model()->tool(), Tool::arrow);
    // A pen stays chosen for the next shot, but a crop does not: it falls back to the arrow, the
    // tool that a new editor starts with.
    for (const auto& [chosen, next] : {std::pair(Tool::pen, Tool::pen), std::pair(Tool::crop, Tool::arrow)}) {
        editor.model()->setTool(chosen);
        editor.setZoom(2.0);
        editor.setMoreIsOpen(true);
        const MarkModel* before = editor.model().get();
        editor.show(shot(), std::nullopt);
        EXPECT_NE(editor.model().get(), before);
        EXPECT_EQ(editor.model()->tool(), next);
        EXPECT_EQ(editor.zoom(), std::nullopt);
        EXPECT_FALSE(editor.moreIsOpen());
    }
    EXPECT_EQ(editor.query(), u"words"_s);
    // A zoom beyond the range is brought back to its limit and not refused.
    editor.setZoom(100.0);
    EXPECT_EQ(editor.zoom(), Editor::maximumZoom);
}

// Tries the states in which marks can or cannot reach the history, and asks wouldLoseMarks() in
// each.
TEST_F(EditorTest, MarksCountAsSafeOnlyWhereTheHistoryCanTakeThem)
{
    const HistoryItem kept = keep(shot());
    ShotDocument marked = shot();
    marked.state.annotations.push_back(arrow());

    const auto markedInEditor = [&](const std::optional<HistoryItem>& item) {
        editor.show(shot(), item);
        editor.model()->add(arrow());
    };
    // Each row arranges the editor and names the answer expected. Marks are lost when there are
    // some and no record can take them, whether they were made here or came with the document.
    const struct {
        const char* what;
        std::function<void()> arrange;
        bool wouldLose;
    } cases[] = {
        {"unmarked", [&] { editor.show(shot(), kept); }, false},
        {"kept and marked", [&] { markedInEditor(kept); }, false},
        {"without a record", [&] { markedInEditor(std::nullopt); }, true},
        {"arrived marked without a record", [&] { editor.show(marked, std::nullopt); }, true},
        {"arrived marked with a record", [&] { editor.show(marked, kept); }, false},
        {"history off",
         [&] {
             // The limit drops to 0 after the mark was made, so the answer has to follow the
             // present setting and not the one at the time of opening.
             markedInEditor(kept);
             Prefs::shared().setHistoryLimit(0);
         },
         true},
        {"record gone",
         [&] {
             // A copy of the record under a new id stands for a shot that the library no longer
             // holds: the editor has an item, but the library finds nothing for it.
             HistoryItem gone = kept;
             gone.id = QUuid::createUuid();
             markedInEditor(gone);
         },
         true},
    };
    for (const auto& [what, arrange, wouldLose] : cases) {
        // The "history off" row leaves the limit at 0. Without this reset the "record gone" row
        // after it would be true for the wrong reason.
        Prefs::shared().setHistoryLimit(200);
        arrange();
        EXPECT_EQ(editor.wouldLoseMarks(), wouldLose) << what;
    }

    // Typing counts once it ends, which the close prompt makes it do.
    Prefs::shared().setHistoryLimit(0);
    editor.show(shot(), kept);
    const Fennimor::Annotation text(Fennimor::AnnotationKind::text, Fennimor::Point(10, 10), std::nullopt,
                                    MarkModel::styleFor(Tool::text));
    editor.model()->add(text);
    editor.model()->editText(text.id, true);
    // Ends the typing even though the history is off and can store nothing.
    editor.keepMarks();
    EXPECT_FALSE(editor.model()->editingID());
}

// Hides the first of two lines while the history cannot be written, then retries. Afterwards the
// hidden words must be gone from the record, the picture, the preview and the index file.
TEST_F(EditorTest, AFailedWriteLeavesTheMarksUnsavedAndTheRetryKeepsNothingOfWhatWasHidden)
{
    const HistoryItem item = keep(shot(u"Salary overview"_s, u"Second line"_s));
    ASSERT_EQ(item.title, u"Salary overview"_s);
    open(editor, item.id);
    // The rectangle covers the first line of the shot and leaves the second one clear, which is
    // why "Second line" is what the later reading finds.
    editor.model()->hide({{0, 0, 300, 50}});
    {
        const Testing::ExpectedWarnings log;
        // The obstacle lasts until the end of this block. The retry below depends on its being
        // gone.
        const auto obstacle = obstruct(history);
        editor.keepMarks();
        settle();
        EXPECT_TRUE(editor.lastWriteFailed());
        EXPECT_TRUE(editor.hasUnsavedMarks());
        // The record exists and the history is on, yet the marks now count as in danger, because
        // the last write failed.
        EXPECT_TRUE(editor.wouldLoseMarks());
    }
    // The hiding mark is burned in by now; the retry writes it all the same.
    EXPECT_TRUE(editor.model()->pixelCoverRects().empty());
    editor.keepMarks();
    settle();
    EXPECT_FALSE(editor.hasUnsavedMarks());
    // The old title leaves the record together with the write, before the picture has been read
    // again. Until then the shot has a neutral title, so the hidden words are not listed in the
    // meantime.
    EXPECT_EQ(library.item(item.id)->title, u"Shot"_s);

    ASSERT_TRUE(eventually([&] { return library.item(item.id)->isRead == true; }));
    const HistoryItem reread = *library.item(item.id);
    EXPECT_EQ(reread.text, u"Second line"_s);
    EXPECT_EQ(reread.title, u"Second line"_s);
    // The point (20, 20) lies within the hidden 300 by 50, so it has to show the covering colour
    // in the stored pixels.
    EXPECT_EQ(storedPicture(item.id).pixelColor(20, 20), QColor(0x1C1D20));
    library.loadPreview(item.id);
    ASSERT_TRUE(eventually([&] { return !library.preview(item.id).isNull(); }));
    // The preview is a picture of its own and has to be made anew, or it would still show the
    // line.
    EXPECT_EQ(library.preview(item.id).pixelColor(10, 10), QColor(0x1C1D20));
    // The index is read straight from the disk, since a record that is right in memory says
    // nothing about what was written.
    QFile index(history + u"/index.json"_s);
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_FALSE(index.readAll().contains("Salary"));
}

// Hides text before the first reading has ended. A late result from the unhidden picture must not
// bring the words back.
TEST_F(EditorTest, TextHiddenWhileItWasStillBeingReadIsGoneFromTheIndex)
{
    std::optional<HistoryItem> added;
    // Adds to the library directly, because keep() would wait until the text has been read and
    // leave nothing to overlap with.
    library.add(shot(u"Salary overview"_s, u"Second line"_s), {}, [&](const auto& item) { added = item; });
    settle();
    ASSERT_TRUE(added);
    // The reading of the first version is still running.
    open(editor, added->id);
    editor.model()->hide({{0, 0, 300, 50}});
    editor.keepMarks();
    settle();
    ASSERT_TRUE(eventually([&] { return library.item(added->id)->isRead == true; }));
    EXPECT_EQ(library.item(added->id)->text, u"Second line"_s);
    EXPECT_FALSE(library.item(added->id)->title.contains(u"Salary"_s));
}

// A deletion that fails has to leave the editor as it was, with its model and the unsaved arrow.
// The same deletion is then repeated with the history writable.
TEST_F(EditorTest, AFailedDeletionLeavesTheShotAndItsMarks)
{
    const HistoryItem older = keep(shot(u"Older"_s));
    const HistoryItem shown = keep(shot(u"Shown"_s));
    open(editor, shown.id);
    editor.model()->add(arrow());
    {
        const Testing::ExpectedWarnings log;
        const auto obstacle = obstruct(history);
        editor.remove(shown.id);
        settle();
        EXPECT_EQ(card(), QStringList(historyFailure));
    }
    ASSERT_TRUE(editor.shows(shown.id));
    EXPECT_EQ(editor.model()->state().annotations.size(), 1);
    EXPECT_TRUE(editor.hasUnsavedMarks());

    // Deleting a shot other than the shown one does not touch what is shown.
    editor.remove(older.id);
    settle();
    EXPECT_TRUE(editor.shows(shown.id));
    // The older shot is already gone, so once this one is deleted no other is listed that could
    // take its place, and the editor is left without a model.
    editor.setQuery(u"Shown"_s);
    editor.remove(shown.id);
    settle();
    EXPECT_FALSE(editor.model());
    editor.setQuery({});
    EXPECT_TRUE(editor.visibleItems().empty());
}

// When another shot is still listed, the editor goes on to that one by itself. It is opened later
// than the call returns, so the test waits for it.
TEST_F(EditorTest, DeletingTheShownShotOpensTheFirstOneListed)
{
    const HistoryItem older = keep(shot(u"Older"_s));
    const HistoryItem shown = keep(shot(u"Shown"_s));
    open(editor, shown.id);
    editor.remove(shown.id);
    EXPECT_TRUE(eventually([&] { return editor.shows(older.id); }));
}

TEST_F(EditorTest, AShotWhoseFilesAreDamagedGivesANoticeAndTheEditorGoesOn)
{
    const Testing::ExpectedWarnings log;
    const HistoryItem damaged = keep(shot(u"Damaged"_s));
    const HistoryItem sound = keep(shot(u"Sound"_s));
    // A sound shot is shown first, so that there is something the failed opening could wrongly
    // replace.
    open(editor, sound.id);
    QFile picture(history + u"/"_s + Fennimor::uuidText(damaged.id) + u"/picture.png"_s);
    // The file is spoiled after the shot was kept and read. The record therefore stays in the
    // library, and the damage shows only when the picture is loaded.
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly | QIODevice::Truncate));
    picture.write("not a picture");
    picture.close();

    editor.open(damaged.id);
    // The editor keeps its shot when opening fails, so the notice is the sign that the attempt is
    // over.
    ASSERT_TRUE(eventually([] { return Receipt::panel(); }));
    EXPECT_EQ(card(), QStringList(otherFailure));
    EXPECT_TRUE(editor.shows(sound.id));
    // Closing and opening again shows that the failure left no half-finished opening behind.
    editor.didClose();
    open(editor, sound.id);
}

// Opens a picture that is held in memory at a smaller size. Storing marks with that smaller
// version would cost the history its whole picture, so nothing may be written back.
TEST_F(EditorTest, AShotTooLargeToHoldOpensReducedAndStaysWholeInTheHistory)
{
    const HistoryItem kept = keep(shot(u"Large"_s));
    const QByteArray large = Testing::largePng();
    const QString path = history + u"/"_s + Fennimor::uuidText(kept.id) + u"/picture.png"_s;
    QFile picture(path);
    // The large picture takes the place of a small one that was kept in the usual way, so the
    // record itself is an ordinary one.
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly | QIODevice::Truncate) && picture.write(large) == large.size());
    picture.close();

    // Measuring starts before the opening, so the growth covers the decoding as well.
    const PeakMemory peak;
    editor.open(kept.id);
    ASSERT_TRUE(eventually([&] { return editor.model() != nullptr; }));
    EXPECT_EQ(editor.model()->document().image.size(), QSize(8000, 8000));
    // The document takes the reduced size too, and marks are therefore placed on what is shown.
    EXPECT_EQ(editor.model()->document().size(), Fennimor::Size(8000, 8000));
    ASSERT_TRUE(eventually([] { return Receipt::panel(); }));
    EXPECT_EQ(card(), QStringList(u"This shot is too large to open whole, so it is shown reduced. Marks made on it are "
                                  "not kept in the shot history."_s));
    // Reduced, the marks may go out with a copy, but they do not take the place of the whole picture.
    editor.model()->add(arrow());
    // Here the marks would be lost although the shot has a record and the history is on.
    EXPECT_TRUE(editor.wouldLoseMarks());
    editor.keepMarks();
    editor.didClose();
    settle();
    QFile stored(path);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), large);
    // 768 shifted by 20 bits is 805306368 bytes. At four bytes a pixel, 8000 by 8000 takes
    // 256000000, so the limit leaves room for about three such pictures, but not for many more.
    constexpr qint64 mostBytes = qint64(768) << 20;
    EXPECT_LT(peak.growth(), mostBytes) << "opening took " << (peak.growth() >> 20) << " MB";
}

// Two files of marks go over a limit, one by count and one by size. Either is refused whole, and
// later actions on that shot must leave the file byte for byte as it was.
TEST_F(EditorTest, MarksBeyondWhatMayBeOpenedAreLeftOutWithANoticeAndTheirFileIsNeverWritten)
{
    using Fennimor::AnnotationKind;
    using Fennimor::Point;
    // A hiding mark among them would otherwise be burned in, and the file written again, as soon as the shot leaves.
    const Fennimor::Annotation hiding(AnnotationKind::blur, Point(0, 0), Point(40, 40),
                                      MarkModel::styleFor(Tool::hide));
    Fennimor::DocumentState tooMany;
    // Exactly the permitted number of arrows, and the hiding mark added next makes it one too
    // many.
    tooMany.annotations.assign(Dorravan::ShotFolder::mostMarks, arrow());
    tooMany.annotations.push_back(hiding);
    Fennimor::Annotation longText(AnnotationKind::text, Point(10, 10), {}, MarkModel::styleFor(Tool::text));
    // Each letter takes at least a byte when encoded, so the text alone uses up the limit and
    // whatever surrounds it goes beyond. With just two marks, the count is not what refuses this
    // one.
    longText.text = QString(int(Dorravan::ShotFolder::mostMarksBytes), u'x');
    Fennimor::DocumentState tooLarge;
    tooLarge.annotations = {hiding, longText};
    const struct {
        const char* name;
        const Fennimor::DocumentState& marks;
    } cases[] = {{"too many marks", tooMany}, {"too many bytes", tooLarge}};

    for (const auto& [name, marks] : cases) {
        SCOPED_TRACE(name);
        const HistoryItem refused = keep(shot(u"Crowded"_s));
        const HistoryItem other = keep(shot(u"Plain"_s));
        const QString path = history + u'/' + Fennimor::uuidText(refused.id) + u"/marks.json"_s;
        const QByteArray json = *Fennimor::DocumentCoding::encode(marks);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(json) == json.size());
        file.close();

        editor.open(refused.id);
        // Waits for the shot and the notice together, since neither is known to come first.
        ASSERT_TRUE(eventually([&] { return editor.model() != nullptr && Receipt::panel(); }));
        // None of the marks are shown, not even as many as the limit would allow.
        EXPECT_TRUE(editor.model()->state().annotations.empty());
        EXPECT_EQ(card(),
                  QStringList(u"This shot has more marks than can be opened, so it is shown without them. They "
                              "stay in the shot history as they are, and marks made now are not kept there."_s));
        // Nothing that the shot goes through afterwards writes the marks: new ones, another shot, its preview, closing.
        editor.model()->add(arrow());
        EXPECT_TRUE(editor.wouldLoseMarks());
        editor.keepMarks();
        open(editor, other.id);
        library.loadPreview(refused.id);
        EXPECT_TRUE(eventually([&] { return !library.preview(refused.id).isNull(); }));
        editor.didClose();
        settle();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // A plain comparison keeps a failure from printing the whole of a very long file.
        EXPECT_TRUE(file.readAll() == json);
        file.close();
        // Without this, the wait for a panel in the second round could be met by the notice of the
        // first.
        Receipt::panel()->close();
    }
}

// A picture too large to seal whole still has to be covered wherever it is shown. Each way out is
// tried on a shot of its own, and its files are then compared with what was put there.
TEST_F(EditorTest, AShotTooLargeToHoldWithHidingMarksLeavesSealedButIsNeverWrittenOverWithLess)
{
    const QColor ink(0x1C1D20);
    const struct {
        const char* wayOut;
        std::function<void(Editor&, QUuid)> take;
    } cases[] = {
        {"opened",
         [&](Editor& shown, QUuid id) {
             shown.open(id);
             // An ASSERT within a lambda ends just the lambda, so the checks of the files below
             // run even when this one fails.
             ASSERT_TRUE(eventually([&] { return shown.model() != nullptr; }));
             const ShotDocument& document = shown.model()->document();
             EXPECT_FALSE(document.hasOpenRedactions());
             // The mark covers 1000 pixels each way of the whole picture and fewer of the reduced
             // one. The point at 500 stays inside as long as the reduction is to more than half,
             // and the one at 1500 is outside in any case.
             EXPECT_EQ(document.image.pixelColor(500, 500), ink);
             EXPECT_EQ(document.image.pixelColor(1500, 500), QColor(220, 30, 30));
             shown.didClose();
         }},
        {"its row's preview",
         [&](Editor&, QUuid id) {
             library.loadPreview(id);
             ASSERT_TRUE(eventually([&] { return !library.preview(id).isNull(); }));
             EXPECT_EQ(library.preview(id).pixelColor(10, 10), ink);
         }},
    };
    const QByteArray large = Testing::largePng();
    Fennimor::DocumentState hidden;
    hidden.annotations = {Dorravan::Redaction::mark({0, 0, 1000, 1000})};
    const QByteArray marks = *Fennimor::DocumentCoding::encode(hidden);
    for (const auto& [wayOut, take] : cases) {
        SCOPED_TRACE(wayOut);
        const HistoryItem kept = keep(shot(u"Large"_s));
        const QString folder = history + u"/"_s + Fennimor::uuidText(kept.id);
        for (const auto& [name, contents] : {std::pair(u"picture.png"_s, large), std::pair(u"marks.json"_s, marks)}) {
            QFile file(folder + u'/' + name);
            // The file is closed when it goes out of scope at the end of each round, so both are
            // complete on the disk before the shot is opened.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) > 0);
        }

        take(editor, kept.id);
        settle();
        // The whole picture cannot be sealed within the memory that a picture may take, so it stays as it is, and its
        // marks still say what is to be hidden.
        for (const auto& [name, contents] : {std::pair(u"picture.png"_s, large), std::pair(u"marks.json"_s, marks)}) {
            QFile file(folder + u'/' + name);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), contents) << name.toStdString();
        }
        EXPECT_TRUE(library.item(kept.id));
    }
}

// With the history off, a copy is what makes marks count as saved. It vouches for the marks it was
// started with and for no later ones.
TEST_F(EditorTest, ACopyKeepsTheMarksThatWentAndNotThoseMadeMeanwhile)
{
    const HistoryItem item = keep(shot());
    Prefs::shared().setHistoryLimit(0);
    open(editor, item.id);
    editor.model()->add(arrow());
    std::optional<bool> copied;
    editor.copy([&](bool isCopied) { copied = isCopied; });
    ASSERT_TRUE(eventually([&] { return copied.has_value(); }));
    EXPECT_TRUE(*copied);
    EXPECT_FALSE(editor.hasUnsavedMarks());
    EXPECT_THAT(card(), testing::Contains(u"Copied"_s));

    editor.copy([&](bool isCopied) { copied = isCopied; });
    // The copy is under way when this arrow is made, so what reaches the clipboard lacks it and
    // the editor still has something unsaved.
    editor.model()->add(arrow());
    // Clears the answer of the first copy, so that the wait below ends with the second. This
    // relies on the answer coming after copy() has returned.
    copied.reset();
    ASSERT_TRUE(eventually([&] { return copied.has_value(); }));
    EXPECT_TRUE(editor.hasUnsavedMarks());

    const Testing::ExpectedWarnings log;
    Platform::Clipboard::shared().setRefusing(true);
    // The clipboard is shared by the whole program. The guard lets it accept again even when an
    // ASSERT leaves the test early.
    const auto restore = qScopeGuard([] { Platform::Clipboard::shared().setRefusing(false); });
    copied.reset();
    editor.copy([&](bool isCopied) { copied = isCopied; });
    ASSERT_TRUE(eventually([&] { return copied.has_value(); }));
    EXPECT_FALSE(*copied);
    EXPECT_TRUE(editor.hasUnsavedMarks());
}

TEST_F(EditorTest, NothingLeavesWhileAMouseButtonIsHeldButABeepSaysWhy)
{
    open(editor, keep(shot()).id);
    // The button is held on a widget that has nothing to do with the editor: what counts is the
    // state of the mouse, not where it was pressed.
    QWidget pressed;
    pressed.resize(100, 100);
    pressed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pressed));
    int beeps = 0;
    QObject::connect(&Platform::Accessibility::shared(), &Platform::Accessibility::beeped, [&] { ++beeps; });

    QTest::mousePress(&pressed, Qt::LeftButton);
    ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::LeftButton);
    std::optional<bool> copied;
    editor.copy([&](bool isCopied) { copied = isCopied; });
    // A refusal is answered before copy() returns, so there is no wait. An answer that never came
    // would fail here too, since an empty optional does not equal false.
    EXPECT_EQ(copied, false);
    EXPECT_EQ(beeps, 1);

    QTest::mouseRelease(&pressed, Qt::LeftButton);
    copied.reset();
    editor.copy([&](bool isCopied) { copied = isCopied; });
    ASSERT_TRUE(eventually([&] { return copied.has_value(); }));
    EXPECT_TRUE(*copied);
    EXPECT_EQ(beeps, 1);
}

// Marks are written into the folder behind the library's back. Reading the shot for any purpose
// then has to burn in the hiding ones and clean the record, without any change made in the editor.
TEST_F(EditorTest, HidingMarksThatSomethingElseWroteIntoTheHistoryAreBurnedInAtTheFirstWayOut)
{
    using Fennimor::AnnotationKind;
    const struct {
        AnnotationKind kind;
        const char* wayOut;
        std::function<void(Editor&, QUuid)> take;
    } cases[] = {
        {AnnotationKind::blur, "opened and closed unchanged",
         [this](Editor& shown, QUuid id) {
             // Nothing is marked between opening and closing, so the burning in cannot depend on
             // unsaved marks.
             open(shown, id);
             shown.didClose();
         }},
        {AnnotationKind::pixelate, "its row's preview",
         [this](Editor&, QUuid id) {
             library.loadPreview(id);
             EXPECT_TRUE(eventually([&] { return !library.preview(id).isNull(); }));
             EXPECT_EQ(library.preview(id).pixelColor(10, 10), QColor(0x1C1D20));
         }},
    };
    const QColor ink(0x1C1D20);
    for (const auto& [kind, wayOut, take] : cases) {
        SCOPED_TRACE(wayOut);
        const HistoryItem item = keep(shot(u"Salary overview"_s, u"Second line"_s), {.window = u"Payroll"_s});
        ASSERT_TRUE(item.text.contains(u"Salary"_s));
        const QString folder = history + u'/' + Fennimor::uuidText(item.id);
        // Gives an empty array when the file cannot be opened.
        const auto read = [&](const QString& name) {
            QFile file(folder + u'/' + name);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // The arrow keeps clear of the text, which is read again.
        const Fennimor::Annotation aside(AnnotationKind::arrow, Fennimor::Point(230, 90), Fennimor::Point(290, 90),
                                         MarkModel::styleFor(Tool::arrow));
        Fennimor::DocumentState marks;
        marks.annotations = {aside, Fennimor::Annotation(kind, Fennimor::Point(0, 0), Fennimor::Point(300, 50),
                                                         MarkModel::styleFor(Tool::hide))};
        QFile written(folder + u"/marks.json"_s);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
        written.write(*Fennimor::DocumentCoding::encode(marks));
        written.close();

        take(editor, item.id);
        settle();
        ASSERT_TRUE(eventually([&] {
            const auto record = library.item(item.id);
            return record->isRead == true && !record->text.isEmpty();
        }));
        EXPECT_EQ(Dorravan::PictureFile::decode(read(u"picture.png"_s))->image.pixelColor(20, 20), ink);
        EXPECT_EQ(Dorravan::PictureFile::decode(read(u"preview.png"_s))->image.pixelColor(10, 10), ink);
        // The arrow is still a mark of its own. The hiding mark is no longer listed, as it is now
        // part of the pixels.
        const auto kept = Fennimor::DocumentCoding::decode(read(u"marks.json"_s))->annotations;
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(kept.front().kind, AnnotationKind::arrow);
        const HistoryItem record = *library.item(item.id);
        EXPECT_EQ(record.text, u"Second line"_s);
        EXPECT_EQ(record.title, u"Second line"_s);
        // The path climbs from the shot's folder to the index beside it. The window's name goes as
        // well, although it never stood in the picture, since it could tell what was hidden.
        EXPECT_FALSE(read(u"../index.json"_s).contains("Salary"));
        EXPECT_FALSE(read(u"../index.json"_s).contains("Payroll"));
    }
}

TEST_F(EditorTest, AFindThatArrivesForAnEarlierShotIsDropped)
{
    editor.show(shot(u"anna@example.org"_s), std::nullopt);
    editor.show(shot(u"Nothing to see"_s), std::nullopt);
    // Lets the search of the first shot finish and its result be delivered. Without both steps the
    // list could be empty merely because nothing had arrived yet.
    backgroundPool().waitForDone();
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor.finds().empty());

    // The same text shown on its own does give a find, which proves that the empty list above came
    // from dropping the result.
    editor.show(shot(u"anna@example.org"_s), std::nullopt);
    ASSERT_TRUE(eventually([&] { return !editor.finds().empty(); }));
    editor.hideFinds();
    EXPECT_TRUE(editor.finds().empty());
    // Hiding turns the one find into one covered rectangle.
    EXPECT_EQ(editor.model()->pixelCoverRects().size(), 1);
}

} // namespace
} // namespace Glimra
