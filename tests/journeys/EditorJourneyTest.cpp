/*
 * Follows the history and its editor in the running program, from taking a shot to the marks and
 * pictures kept on disk. Each test sets up a desktop before the program that runs on it, feeds in
 * mouse, keyboard and tray input, and reads the outcome from accessible controls, screenshots,
 * copied pictures and the history folder. Input takes effect in its own time, so steps wait for
 * what the next one relies on.
 */
#include "Journey.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>

#include <span>

namespace Testing {
namespace {

// The alpha byte has to be FF: Format_RGB32 keeps pixels as 0xffRRGGBB, and redPixels compares all
// 32 bits.
constexpr QRgb markRed = 0xFFE5383B;

QImage page(const QString& text)
{
    QImage picture(500, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(QFont(u"Inter"_s, 16));
    painter.drawText(40, 80, text);
    return picture;
}

/// Two programs' windows, each with words of its own to find.
struct TwoPages {
    explicit TwoPages(const TestDesktop& desktop)
        : report(desktop, {.geometry = {100, 100, 500, 300},
                           .picture = page(u"Quarterly invoice for March"_s),
                           .title = u"Quarterly report"_s})
        , garden(
              desktop,
              {.geometry = {700, 100, 500, 300}, .picture = page(u"Roses and tulips in bloom"_s), .title = u"Garden"_s})
    {}

    const ForeignWindow report;
    const ForeignWindow garden;
};

// Counts exact matches only, so pixels blended at a mark's smooth edges are left out. Tests that
// expect a mark therefore ask for more than 100, not for a set number.
int redPixels(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    // Four bytes a pixel leave no padding at the row ends, so the picture reads as one run: 300 by
    // 200 is 240000 bytes, or 60000 values.
    const auto all = std::span(reinterpret_cast<const QRgb*>(pixels.constBits()), size_t(pixels.sizeInBytes() / 4));
    return int(std::ranges::count(all, markRed));
}

TEST(Editor, AKeptShotIsFoundByAWordInItAndItsMarkIsStillAMark)
{
    TestDesktop desktop(forJourney({.size = {1400, 900}}));
    const TwoPages pages(desktop);
    RunningGlimra glimra(desktop);
    // Focus moves in its own time: keys wait for it.
    const auto hasFocus = [&](const QString& name) {
        return eventually([&] {
            const auto control = desktop.controls().find(name);
            return control && control->isFocused;
        });
    };

    // The report, with an arrow drawn across its lower half.
    const QRect area(120, 120, 300, 200);
    glimra.openOverlay();
    // QRect::bottomRight() is the last pixel inside, here (419, 319). One further, the drag ends
    // at (420, 320), for a shot of 300 by 200.
    desktop.mouse().drag(area.topLeft(), area.bottomRight() + QPoint(1, 1));
    ASSERT_TRUE(desktop.click(u"Arrow"_s));
    const QPoint from(160, 260);
    const QPoint to(360, 280);
    desktop.mouse().drag(from, to);
    desktop.keyboard().press("Return");
    ASSERT_TRUE(desktop.controls().await(u"Copied"_s));

    glimra.openOverlay();
    desktop.mouse().drag({720, 120}, {1020, 320});
    desktop.keyboard().press("Return");
    ASSERT_TRUE(desktop.controls().await(u"Copied"_s));
    // The words are found once they have been read.
    QFile index(glimra.historyFolder() + u"/index.json"_s);
    // Neither word is in a window title, so both must come from the pictures. The file is opened
    // anew on each try, to read what has been written since.
    ASSERT_TRUE(eventually([&] {
        index.open(QIODevice::ReadOnly);
        const QByteArray all = index.readAll();
        index.close();
        return all.contains("invoice") && all.contains("tulips");
    }));

    // The history opens with the newest shot.
    ASSERT_TRUE(desktop.trayHost().trigger(u"Shot History"_s));
    ASSERT_TRUE(desktop.controls().await(u"Garden"_s, u"label"_s));
    ASSERT_TRUE(desktop.click(u"Find text"_s));
    ASSERT_TRUE(hasFocus(u"Find text"_s));
    desktop.keyboard().type("invoice");
    const QString row = u"list item"_s;
    ASSERT_TRUE(desktop.controls().await(u"Quarterly report"_s, row));
    // The report may be listed before the search takes effect; only the loss of the other row
    // shows that the list is filtered.
    ASSERT_TRUE(eventually([&] { return !desktop.controls().find(u"Garden"_s, row); }));
    ASSERT_TRUE(desktop.click(u"Quarterly report"_s, row));
    ASSERT_TRUE(eventually([&] { return desktop.controls().find(u"Quarterly report"_s, u"label"_s).has_value(); }));

    // The shot lies in the middle of the canvas, at its natural size.
    const auto canvas = desktop.controls().await(u"Shot"_s);
    ASSERT_TRUE(canvas);
    const QRect shown = canvas->bounds;
    // The canvas keeps 56 free on the left and 28 on the right, 48 above and 28 below, and centres
    // the shot in the rest. With 784 by 576 shown, 700 by 500 remain, and the corner is 56 + 200
    // across and 48 + 150 down.
    const QPoint corner(shown.x() + 56 + (shown.width() - 84 - area.width()) / 2,
                        shown.y() + 48 + (shown.height() - 76 - area.height()) / 2);
    const QImage before = desktop.screenshot(QRect(desktop.toPixels(corner), area.size()));
    ASSERT_GT(redPixels(before), 100);

    // Picked up by its middle and deleted, it is gone from the copy.
    desktop.mouse().click(corner + (from + to) / 2 - area.topLeft());
    ASSERT_TRUE(hasFocus(u"Shot"_s));
    desktop.keyboard().press("Delete");
    const QImage copied = pixelsOf(glimra.copiedBy([&] { desktop.keyboard().press("ctrl+c"); }));
    // The size matters to the next check as well: a picture that failed to load would have no red
    // pixels either.
    EXPECT_EQ(copied.size(), area.size());
    EXPECT_EQ(redPixels(copied), 0);
}

TEST(Editor, MarksThatTheHistoryCannotWriteKeepTheWindowOpenWithTheQuestion)
{
    TestDesktop desktop(forJourney({.size = {1400, 900}}));
    const ForeignWindow report(desktop, {.geometry = {100, 100, 500, 300},
                                         .picture = page(u"Quarterly invoice for March"_s),
                                         .title = u"Quarterly report"_s});
    RunningGlimra glimra(desktop);
    glimra.openOverlay();
    desktop.mouse().drag({120, 120}, {421, 321});
    desktop.keyboard().press("Return");
    ASSERT_TRUE(desktop.controls().await(u"Copied"_s));
    ASSERT_TRUE(desktop.trayHost().trigger(u"Shot History"_s));
    ASSERT_TRUE(desktop.controls().await(u"Quarterly report"_s, u"label"_s));
    const auto canvas = desktop.controls().await(u"Shot"_s);
    ASSERT_TRUE(canvas);
    const QPoint middle = canvas->bounds.center();
    desktop.mouse().click(middle);
    ASSERT_TRUE(eventually([&] { return desktop.controls().find(u"Shot"_s)->isFocused; }));
    desktop.mouse().drag(middle - QPoint(60, 20), middle + QPoint(60, 20));
    ASSERT_TRUE(eventually([&] { return redPixels(desktop.screenshot(canvas->bounds)) > 100; }));

    const QString folder = glimra.historyFolder();
    // Only one shot was taken, so the first folder is its own. Without one, value(0) is empty and
    // storedMarks gives -1.
    const QString marks =
        folder + u'/' + QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0) + u"/marks.json"_s;
    // Counts one "kind" for each stored mark. A file that cannot be opened gives -1, so it is not
    // mistaken for a shot without marks.
    const auto storedMarks = [&] {
        QFile file(marks);
        return file.open(QIODevice::ReadOnly) ? file.readAll().count("\"kind\"") : -1;
    };
    ASSERT_EQ(storedMarks(), 0);
    {
        // As a full disk would, for root too: nothing can be written into the history.
        const QString aside = folder + u".aside"_s;
        ASSERT_TRUE(QDir().rename(folder, aside));
        // A plain file now has the folder's name, so no path below it can be opened or created.
        // Permissions would not do, as root passes over them.
        QFile(folder).open(QIODevice::WriteOnly);
        // Runs even when an ASSERT leaves the test early. The file has to go first, since a folder
        // cannot be renamed onto it.
        const auto restore = qScopeGuard([&] {
            QFile::remove(folder);
            QDir().rename(aside, folder);
        });
        desktop.keyboard().press("ctrl+w");
        ASSERT_TRUE(desktop.controls().await(u"The shot history could not keep your marks."_s));
        EXPECT_TRUE(desktop.controls().find(u"The shot history could not be written."_s));
        ASSERT_TRUE(desktop.click(u"Cancel"_s));
        ASSERT_TRUE(eventually([&] { return !desktop.controls().find(u"Copy the shot before closing?"_s); }));
        EXPECT_TRUE(desktop.controls().find(u"Shot"_s));
    }
    // Read after the guard has put the folder back: the failed attempt left the stored marks as
    // they were.
    EXPECT_EQ(storedMarks(), 0);

    desktop.keyboard().press("ctrl+w");
    ASSERT_TRUE(eventually([&] { return !desktop.controls().find(u"Shot"_s); }));
    EXPECT_FALSE(desktop.controls().find(u"Copy the shot before closing?"_s));
    EXPECT_EQ(storedMarks(), 1);
}

TEST(Editor, AShotWhosePictureCannotBeReadSaysSoAtEachClickAndTheShownOneStaysShown)
{
    TestDesktop desktop(forJourney({.size = {1400, 900}}));
    const TwoPages pages(desktop);
    QString shot;
    {
        RunningGlimra glimra(desktop);
        for (const QRect& area : {QRect(120, 120, 300, 200), QRect(720, 120, 300, 200)}) {
            glimra.openOverlay();
            desktop.mouse().drag(area.topLeft(), area.bottomRight());
            desktop.keyboard().press("Return");
            ASSERT_TRUE(desktop.controls().await(u"Copied"_s));
        }
        const QString folder = glimra.historyFolder();
        // The newest record comes first, so the report, taken first, is the last. The path in shot
        // counts only once both records are there, as each try sets it again.
        ASSERT_TRUE(eventually([&] {
            QFile index(folder + u"/index.json"_s);
            const QJsonArray records =
                index.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(index.readAll()).array() : QJsonArray();
            shot = folder + u'/' + records.last()[u"id"_s].toString();
            return records.size() == 2 && records.last()[u"title"_s].toString() == u"Quarterly report"_s;
        }));
    }
    // The report loses the second half of its picture, and its preview, while the program is not running.
    QFile picture(shot + u"/picture.png"_s);
    ASSERT_TRUE(picture.open(QIODevice::ReadWrite) && picture.resize(picture.size() / 2));
    picture.close();
    // This also fails if there was no preview, so the test cannot pass without having taken one
    // away.
    ASSERT_TRUE(QFile::remove(shot + u"/preview.png"_s));

    RunningGlimra glimra(desktop);
    ASSERT_TRUE(desktop.trayHost().trigger(u"Shot History"_s));
    ASSERT_TRUE(desktop.controls().await(u"Garden"_s, u"label"_s));
    const QString row = u"list item"_s;
    const QString notice = u"That did not work. Try again."_s;
    // The second round shows that a failed click does not leave the row counted as open, which
    // could make the next click do nothing.
    for (int click = 0; click < 2; ++click) {
        SCOPED_TRACE(click);
        ASSERT_TRUE(desktop.click(u"Quarterly report"_s, row));
        ASSERT_TRUE(desktop.controls().await(notice));
        EXPECT_TRUE(desktop.controls().find(u"Garden"_s, u"label"_s));
        EXPECT_TRUE(desktop.controls().find(u"Garden"_s, row)->isSelected);
        EXPECT_FALSE(desktop.controls().find(u"Quarterly report"_s, row)->isSelected);
        EXPECT_TRUE(eventually([&] { return desktop.controls().find(u"Garden"_s, row)->isFocused; }));
        EXPECT_FALSE(desktop.controls().find(u"Quarterly report"_s, row)->isFocused);
        // Each click says so again, once the notice of the one before has gone.
        desktop.await("the notice to go", [&] { return !desktop.controls().find(notice); });
    }
}

TEST(Editor, ASecondLaunchOpensTheEmptyEditorAndItsButtonTakesAShot)
{
    TestDesktop desktop(forJourney());
    RunningGlimra glimra(desktop);
    Process& second = desktop.start({RunningGlimra::program()});
    // The second process ends by itself with success, and the editor opens while the first one
    // keeps running.
    EXPECT_EQ(second.wait(), 0);
    ASSERT_TRUE(desktop.controls().await(u"No shots yet"_s));
    // The shortcut stands between the Unicode marks for a left-to-right isolate and its end. They
    // are part of the text to be found.
    EXPECT_TRUE(
        desktop.controls().find(u"Press \u2066Ctrl+Shift+4\u2069 in any app and select an area of the screen."_s));
    ASSERT_TRUE(desktop.click(u"Take a shot"_s));
    EXPECT_TRUE(eventually([&] { return glimra.showsOverlay(); }));
}

} // namespace
} // namespace Testing
