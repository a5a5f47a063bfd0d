/*
 * Follows shots through every delivery action used here and checks what reaches the clipboard, the
 * save folder, the history and the card. `deliver` starts a delivery and settles it, while tests
 * that need the work still under way call `Output` directly. Preferences, clipboard and pins are
 * shared by the whole process, so the constructor sets the folder, the format and the clipboard
 * text afresh, and some tests undo their own changes. File names carry the time of a test clock,
 * which is why the expected names can be written out in full.
 */
#include "Glimra/Delivery/Output.h"

#include "DeliveryFixture.h"
#include "Dorravan/Files/SafeFiles.h"
#include "Fennimor/UuidText.h"
#include "Glimra/Delivery/DeliveryEvents.h"
#include "Glimra/Delivery/Pin.h"
#include "Platform/Clipboard.h"
#include "tests/support/Warnings.h"

#include <QClipboard>
#include <QColorSpace>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QMimeData>
#include <QThread>

#include <sys/resource.h>

#include <csignal>

namespace Glimra {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Testing::eventually;

class OutputTest : public DeliveryFixture {
protected:
    OutputTest()
    {
        EXPECT_TRUE(Prefs::shared().setFolder(folder.path()));
        Prefs::shared().setFormat(Prefs::Format::png);
        // With known text there beforehand, a picture found on the clipboard later must have come
        // from the delivery.
        clipboard->setText(u"before"_s);
    }

    void deliver(const ShotDocument& document, DeliveryAction action)
    {
        Output::deliver(document, action, {});
        settle();
    }

    QTemporaryDir folder;
    QClipboard* clipboard = QGuiApplication::clipboard();
};

TEST_F(OutputTest, ACopyIsOnTheClipboardAndInTheHistoryWhenItsCardShows)
{
    ShotDocument document = shot();
    // The shot has two pixels to a point, so 200.5 × 50 points are copied as 401 × 100 pixels,
    // while the card rounds the width to 201 points.
    document.state.crop = Fennimor::Rect(10, 10, 200.5, 50);
    deliver(document, DeliveryAction::copy);
    EXPECT_EQ(QImage::fromData(clipboard->mimeData()->data(u"image/png"_s)).size(), QSize(401, 100));
    EXPECT_EQ(library.items().size(), 1);
    EXPECT_THAT(card(), testing::IsSupersetOf({u"Copied"_s, u"201 × 50"_s}));
}

TEST_F(OutputTest, TheHistoryKeepsTheCopiedPngWhereItIsTheKeptPicture)
{
    ShotDocument bare = shot();
    bare.state.crop = Fennimor::Rect(10, 10, 200.5, 50);
    ShotDocument marked = bare;
    marked.state.annotations.push_back(
        Fennimor::Annotation(Fennimor::AnnotationKind::rectangle, {20, 20}, Fennimor::Point(60, 40)));
    for (const ShotDocument& document : {bare, marked}) {
        deliver(document, DeliveryAction::copy);
        const QByteArray copied = clipboard->mimeData()->data(u"image/png"_s);
        // The newest item comes first, so index 0 is the shot just delivered in either round.
        const QString kept = history + u'/' + Fennimor::uuidText(library.items().at(0).id) + u"/picture.png"_s;
        // The history keeps the picture without its marks, which the copy has.
        const ShotDocument cut = *document.extracted();
        EXPECT_EQ(*Dorravan::SafeFiles::read(kept),
                  *Dorravan::PictureFile::encode(cut.image, cut.scale(), Prefs::Format::png));
        // One comparison covers both rounds: the bare shot's copy must equal the kept file byte
        // for byte, and the copy with the rectangle must differ from it.
        EXPECT_EQ(copied == *Dorravan::SafeFiles::read(kept), document.state.annotations.empty());
    }
}

TEST_F(OutputTest, SavesOfOneSecondEachGetTheirOwnFile)
{
    // This save is not waited for, so the next one starts while it may still be choosing its name,
    // and neither may overwrite the other.
    Output::deliver(shot(), DeliveryAction::save, {});
    deliver(shot(), DeliveryAction::save);
    Prefs::shared().setFormat(Prefs::Format::jpeg);
    deliver(shot(), DeliveryAction::save);
    // In the listing " (2).png" comes before ".jpg", as a space sorts ahead of a full stop. The
    // JPEG needs no number because its extension already sets it apart. Hidden files are listed
    // too, so a leftover temporary file would fail the match.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                ElementsAre(u"Shot 2025-03-07 21.05.03 (2).png"_s, u"Shot 2025-03-07 21.05.03.jpg"_s,
                            u"Shot 2025-03-07 21.05.03.png"_s));
    EXPECT_THAT(card(), testing::IsSupersetOf({u"Saved"_s, QDir(folder.path()).dirName()}));
}

TEST_F(OutputTest, ASaveReachesTheDiskWhileTheGuiThreadIsBusy)
{
    // As when the capture's panels close right after the shot was handed over: nothing runs the event loop.
    constexpr auto patience = 20s;
    ShotDocument document = shot();
    document.state.crop = Fennimor::Rect(10, 10, 200.5, 50);
    Output::deliver(document, DeliveryAction::save, {});
    const QDeadlineTimer deadline(patience);
    // The wait must not process events, or a save that depended on the event loop would pass
    // unnoticed.
    while (QDir(folder.path()).isEmpty(QDir::Files) && !deadline.hasExpired())
        QThread::yieldCurrentThread();
    EXPECT_FALSE(deadline.hasExpired()) << "The file waited for the event loop";
    settle();
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QImage saved(folder.filePath(files.front()));
    // The file may come back with a colour space that the picture in memory lacks, and `QImage`
    // takes it into account when comparing. Clearing it leaves the size, the format and the pixels
    // to decide.
    saved.setColorSpace({});
    EXPECT_EQ(saved, document.extracted()->image);
}

TEST_F(OutputTest, AFailedDeliveryIsReportedOnceAndKeepsNothing)
{
    const auto obstacle = obstruct(folder.path());
    Platform::Clipboard::shared().setRefusing(true);
    // The clipboard object outlives the test, so the refusal is lifted by a guard, which also runs
    // when an `ASSERT` returns early.
    const auto restore = qScopeGuard([] { Platform::Clipboard::shared().setRefusing(false); });
    ShotDocument outside = shot();
    // The crop starts at 900, beyond the picture, so there is nothing to cut out and the pin fails
    // without any help from the folder or the clipboard.
    outside.state.crop = Fennimor::Rect(900, 0, 10, 10);

    const std::tuple<ShotDocument, DeliveryAction, QString> cases[] = {
        {shot(), DeliveryAction::save, saveFailure},
        {shot(), DeliveryAction::copy, otherFailure},
        {shot(u"Some words"_s), DeliveryAction::copyText, otherFailure},
        {outside, DeliveryAction::pin, otherFailure},
    };
    for (const auto& [document, action, notice] : cases) {
        const Testing::ExpectedWarnings log;
        // Without this, the card of the previous case could satisfy the wait for a panel below.
        Receipt::dismiss();
        deliver(document, action);
        ASSERT_TRUE(eventually([] { return Receipt::panel(); }));
        EXPECT_EQ(card(), QStringList(notice));
        EXPECT_EQ(log.messages().size(), 1);
        EXPECT_TRUE(library.items().empty());
    }
}

TEST_F(OutputTest, ASaveOntoAFullDiskLeavesTheFolderAsItWas)
{
    // This takes the very name that the save would choose first, so the test also shows that a
    // failed save leaves an existing file's contents alone.
    const QString taken = folder.filePath(u"Shot 2025-03-07 21.05.03.png"_s);
    ASSERT_TRUE(Dorravan::SafeFiles::writeNew(taken, "old", Dorravan::SafeFiles::Access::usual));
    const Testing::ExpectedWarnings log;
    {
        // As if the disk were full: no file of this process grows beyond a few bytes.
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t former = limit.rlim_cur;
        // Four bytes cannot hold even the signature of a PNG, which takes eight. Only the soft
        // limit is lowered, so the process is allowed to raise it again afterwards.
        limit.rlim_cur = 4;
        // By default this signal ends the process when a write passes the limit; once it is
        // ignored, the write returns an error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The limit applies to the whole process, so it is put back before the checks and before
        // any other test writes a file.
        const auto restore = qScopeGuard([&] {
            limit.rlim_cur = former;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        deliver(shot(), DeliveryAction::save);
    }
    ASSERT_TRUE(eventually([] { return Receipt::panel(); }));
    EXPECT_EQ(card(), QStringList(saveFailure));
    EXPECT_EQ(log.messages().size(), 1);
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), ElementsAre(QFileInfo(taken).fileName()));
    EXPECT_EQ(*Dorravan::SafeFiles::read(taken), "old");
    EXPECT_TRUE(library.items().empty());
}

TEST_F(OutputTest, TheNoticeOfAFailedHistoryWriteFollowsTheCard)
{
    const Testing::ExpectedWarnings log;
    const auto obstacle = obstruct(history);
    deliver(shot(), DeliveryAction::copy);
    EXPECT_THAT(card(), testing::Contains(u"Copied"_s));
    // The copy itself succeeded, so its card has its five seconds first, and the notice about the
    // history appears only when they are over.
    clock.advance(5s);
    EXPECT_EQ(card(), QStringList(historyFailure));
}

TEST_F(OutputTest, TheEditorGetsTheShotWithItsRecordIfThereIsOne)
{
    QObject editor;
    std::vector<bool> hadRecord;
    // The sender lives as long as the process; with `editor` as the context, the connection ends
    // with this test.
    QObject::connect(&DeliveryEvents::shared(), &DeliveryEvents::editRequested, &editor,
                     [&](const ShotDocument&, const auto& item) { hadRecord.push_back(item.has_value()); });
    deliver(shot(), DeliveryAction::edit);
    // With a limit of nought the second shot gets no record, so the editor receives it without
    // one. The item from the first delivery stays, which is why one is still counted below.
    Prefs::shared().setHistoryLimit(0);
    deliver(shot(), DeliveryAction::edit);
    EXPECT_THAT(hadRecord, ElementsAre(true, false));
    EXPECT_EQ(library.items().size(), 1);
    EXPECT_FALSE(Receipt::panel());
}

TEST_F(OutputTest, TextIsCopiedUnlessThereIsNoneOrSomethingElseWasCopiedMeanwhile)
{
    Output::copyText(shot(u"Too late"_s));
    ASSERT_TRUE(Platform::Clipboard::shared().setText(u"newer"_s));
    // The first text is read in the background while "newer" takes the clipboard. A result that
    // comes after that must be dropped, or the later check would find "Too late" there.
    backgroundPool().waitForDone();
    Output::copyText(shot());
    ASSERT_TRUE(eventually([] { return Receipt::panel(); }));
    EXPECT_THAT(card(), ElementsAre(u"No text found here"_s));
    EXPECT_EQ(clipboard->text(), u"newer"_s);

    deliver(withFirstLineHidden(shot(u"Salary overview"_s, u"Second line"_s)), DeliveryAction::copyText);
    // The card about missing text may still be showing, so the wait is for the new wording and not
    // just for a panel.
    ASSERT_TRUE(eventually([] { return card().contains(u"Text copied"); }));
    EXPECT_EQ(clipboard->text(), u"Second line"_s);
    EXPECT_TRUE(library.items().empty());
}

TEST_F(OutputTest, DragFilesArePrivateAndGoAfterAnHour)
{
    // Planted in the folder's place, it must neither be written through nor emptied.
    QFile(folder.filePath(u"precious"_s)).open(QIODevice::WriteOnly);
    QDir().mkpath(QFileInfo(Output::dragFolder()).path());
    // The link can only be made where nothing exists, so the folder itself is removed first, after
    // the line above has made sure of its parent.
    Output::removeDragFolder();
    ASSERT_TRUE(QFile::link(folder.path(), Output::dragFolder()));

    // The clock stands still between these two calls, yet the second drag must not be given the
    // path of the first.
    const QString first = *Output::dragFile(shot().image, 2);
    const QString second = *Output::dragFile(shot().image, 2);
    EXPECT_NE(first, second);
    EXPECT_EQ(QFileInfo(first).fileName(), u"Shot 2025-03-07 21.05.03.png"_s);
    // Finding only the planted file shows two things: no drag file was written through the link,
    // and what the link pointed to was not cleared.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre(u"precious"_s));
    for (const QString& path : {first, QFileInfo(first).path(), Output::dragFolder()})
        EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    clock.advance(59min);
    EXPECT_TRUE(QFile::exists(first));
    clock.advance(1min);
    EXPECT_TRUE(QDir(Output::dragFolder()).isEmpty());
}

TEST_F(OutputTest, NothingHiddenAndNothingOutsideTheSelectionLeavesByAnyWay)
{
    // Sends one document out by copy, history, save, drag and pin, and returns the bytes of
    // everything that came out. It runs once with words in the covered and cropped-away places and
    // once with none there; equal results mean that those words left no trace.
    const auto everythingThatLeaves = [this](const QString& hidden, const QString& outside) {
        ShotDocument document = shot(hidden, outside);
        // The crop reaches from 5 to 50 down the picture and the mark from 10 to 45, so the first
        // line lies inside the crop but covered, and the second falls outside it.
        document.state.crop = Fennimor::Rect(5, 5, 280, 45);
        document.state.annotations.push_back(Dorravan::Redaction::mark({10, 10, 250, 35}));

        std::vector<QByteArray> bytes;
        const auto addFiles = [&](const QString& top) {
            QStringList paths;
            for (QDirIterator files(top, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
                paths.append(files.next());
            // Sorting by file name alone keeps the order the same in both runs, since the folders
            // above the files have new names each time.
            std::ranges::sort(paths, {}, [](const QString& path) { return QFileInfo(path).fileName(); });
            for (const QString& path : paths) {
                if (!path.endsWith(u"index.json"))
                    bytes.push_back(*Dorravan::SafeFiles::read(path));
            }
        };

        deliver(document, DeliveryAction::copy);
        for (const QString& type : {u"image/png"_s, u"image/tiff"_s})
            bytes.push_back(clipboard->mimeData()->data(type));
        // The title and the text are final only once the shot has been read, so nothing is
        // gathered from the history before that.
        EXPECT_TRUE(eventually([&] { return library.items().at(0).isRead == true; }));
        bytes.push_back((library.items()[0].title + library.items()[0].text).toUtf8());
        addFiles(history);
        // Its identifiers and dates differ from run to run, so it is searched instead.
        const QByteArray index = *Dorravan::SafeFiles::read(history + u"/index.json"_s);
        for (const QString& text : {hidden, outside})
            EXPECT_TRUE(text.isEmpty() || !index.contains(text.toUtf8())) << text.toStdString();

        const QTemporaryDir saves;
        EXPECT_TRUE(Prefs::shared().setFolder(saves.path()));
        for (const Prefs::Format format : Dorravan::PictureFile::allFormats) {
            Prefs::shared().setFormat(format);
            deliver(document, DeliveryAction::save);
        }
        addFiles(saves.path());

        // The drag folder is common to both runs, so it is cleared to keep the first run's file
        // out of the second's bytes.
        Output::removeDragFolder();
        Output::copy(*document.extracted(), [&](const auto& out) { EXPECT_TRUE(Output::dragFile(out->picture, 2)); });
        settle();
        addFiles(Output::dragFolder());

        deliver(document, DeliveryAction::pin);
        bytes.push_back(*Dorravan::PictureFile::encode(Pin::all().at(0)->grab().toImage(), 1, Prefs::Format::png));
        // The next run looks at index 0 of the pins and gathers all of the history, so both must
        // be empty when it starts.
        closeAllPins();
        library.trim(0);
        settle();
        return bytes;
    };

    const auto secret = everythingThatLeaves(u"anna@example.org"_s, u"Salary overview"_s);
    // Two clipboard formats, the title with the text, the drag file and the pin make five; the
    // files of the history and the saves make up the rest. The fixed count keeps the comparison
    // from passing merely because something was not gathered.
    EXPECT_EQ(secret.size(), 11);
    EXPECT_TRUE(secret == everythingThatLeaves({}, {}));
}

} // namespace
} // namespace Glimra
