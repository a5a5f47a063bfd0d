/*
 * Drives a shown history list with real key and mouse events and checks the rows against the
 * library and the editor behind it. Shots go into the library through the fixture, reach the rows
 * newest first, and come back out as titles, roles, selection or grabbed pixels. The editor owns
 * the query and the opened shot, so the tests look there as well as at the widget. Opening,
 * previews and dialogs arrive through the event loop, which is why such results are waited for
 * before they are checked. A last test covers the text for a shot's day without any widget.
 */
#include "Glimra/Editor/History/HistoryList.h"

#include "EditorFixture.h"
#include "Fennimor/UuidText.h"
#include "Glimra/Editor/History/HistoryModel.h"
#include "Glimra/Editor/History/SearchField.h"
#include "Platform/Appearance.h"
#include "tests/support/Warnings.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>

namespace Glimra {
namespace {

using Testing::eventually;

class HistoryListTest : public EditorFixture {
protected:
    HistoryListTest()
    {
        // The fixed height decides how many rows are in view, and the preview counts and scroll
        // positions below depend on it. The list has to be exposed before a test starts, since
        // hidden widgets neither paint nor report their labels as visible.
        list.resize(HistoryList::width, 600);
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    /// Keeps shots without waiting for their text.
    std::vector<QUuid> keepMany(int count)
    {
        // Titles count up from "Shot 0", while the returned ids follow the library's order, newest
        // first. So the front id belongs to the top row and the back id to the bottom one.
        for (int index = 0; index < count; ++index)
            library.add(shot(), {.window = u"Shot %1"_s.arg(index)});
        settle();
        std::vector<QUuid> ids;
        for (const HistoryItem& item : library.items())
            ids.push_back(item.id);
        return ids;
    }

    QStringList rowTitles() const
    {
        QStringList titles;
        // Reads the model and not the painted rows, so titles that are scrolled out of view count
        // too, while those the search filters out are gone.
        for (int row = 0; row < list.rows().model()->rowCount(); ++row)
            titles.append(list.rows().model()->index(row, 0).data().toString());
        return titles;
    }

    // A label can exist and still be hidden, so its visibility counts as well as its text. This
    // needs the list itself to be shown, as a child of a hidden widget is never visible.
    bool saysNothingFound() const
    {
        const auto labels = list.findChildren<QLabel*>();
        return std::ranges::any_of(
            labels, [](const QLabel* label) { return label->isVisible() && label->text() == u"Nothing found"_s; });
    }

    // The list holds on to this editor, so the editor is declared first: it is built before the
    // list and destroyed after it.
    Editor editor;
    HistoryList list{editor};
};

TEST_F(HistoryListTest, OnlyTheRowsInViewLoadTheirPreviews)
{
    // While the list is hidden no row is painted, and dropping the previews afterwards removes any
    // that were made as the shots were added. What is loaded after the list shows again was
    // therefore asked for by its rows.
    list.hide();
    const std::vector<QUuid> ids = keepMany(30);
    library.dropPreviews();
    list.show();
    ASSERT_TRUE(eventually([&] { return !library.preview(ids.front()).isNull(); }));
    // The first preview is there, but others may still be on their way. Counting before they have
    // settled could miss a list that loads too much.
    settle();
    QCoreApplication::processEvents();
    const auto loaded = std::ranges::count_if(ids, [&](QUuid id) { return !library.preview(id).isNull(); });
    // The lower bound shows that more than the first row is served, the upper one that the 30
    // shots are not all loaded. The last preview must still be missing here, or the scrolling
    // below would prove nothing.
    EXPECT_GE(loaded, 3);
    EXPECT_LE(loaded, 8);
    EXPECT_TRUE(library.preview(ids.back()).isNull());

    list.rows().scrollToBottom();
    EXPECT_TRUE(eventually([&] { return !library.preview(ids.back()).isNull(); }));
}

TEST_F(HistoryListTest, TypingFiltersTheRowsAndClearingBringsThemBack)
{
    keep(shot(u"Invoice overview"_s));
    keep(shot(u"Garden photos"_s));
    EXPECT_EQ(rowTitles(), QStringList({u"Garden photos"_s, u"Invoice overview"_s}));

    list.searchField().line().setFocus();
    QTest::keyClicks(&list.searchField().line(), u"invoice"_s);
    EXPECT_EQ(editor.query(), u"invoice"_s);
    EXPECT_EQ(rowTitles(), QStringList(u"Invoice overview"_s));
    EXPECT_FALSE(saysNothingFound());

    // The keys are added to the text already in the field, so the query becomes "invoice zebra",
    // which matches neither shot.
    QTest::keyClicks(&list.searchField().line(), u" zebra"_s);
    EXPECT_TRUE(rowTitles().isEmpty());
    EXPECT_TRUE(saysNothingFound());

    Testing::click(list, u"Clear"_s);
    EXPECT_EQ(editor.query(), QString());
    EXPECT_EQ(rowTitles().size(), 2);
    // The button goes away with the query, so an empty field offers nothing to clear.
    EXPECT_FALSE(Testing::button(list, u"Clear"_s));
    EXPECT_FALSE(saysNothingFound());
}

TEST_F(HistoryListTest, AnEmptyHistorySaysNothingFoundOnlyWhileSearched)
{
    EXPECT_FALSE(saysNothingFound());
    QTest::keyClicks(&list.searchField().line(), u"x"_s);
    EXPECT_TRUE(saysNothingFound());
    // The query is emptied through the editor and not through the field, so the message must
    // follow the editor's state whoever changes it.
    editor.setQuery({});
    EXPECT_FALSE(saysNothingFound());
}

TEST_F(HistoryListTest, AClickOpensTheShotAndMarksItsRow)
{
    const HistoryItem older = keep(shot(u"Older"_s));
    keep(shot(u"Newer"_s));
    // The older shot lies in row 1, below the newer one. Its rectangle is in coordinates of the
    // viewport, so the click must be sent there and not to the list view.
    const QRect second = list.rows().visualRect(list.rows().model()->index(1, 0));
    QTest::mouseClick(list.rows().viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_TRUE(eventually([&] { return editor.shows(older.id); }));
    EXPECT_TRUE(list.rows().model()->index(1, 0).data(HistoryModel::isOpenRole).toBool());
    EXPECT_TRUE(list.rows().selectionModel()->isRowSelected(1));
    EXPECT_FALSE(list.rows().model()->index(0, 0).data(HistoryModel::isOpenRole).toBool());
}

TEST_F(HistoryListTest, AClickOnAShotThatCannotBeOpenedLeavesTheShownOneCurrent)
{
    const HistoryItem damaged = keep(shot(u"Older"_s));
    const HistoryItem shown = keep(shot(u"Newer"_s));
    open(editor, shown.id);
    // Emptying the picture file leaves the shot in the library and its row in the list, but makes
    // opening it fail.
    QFile picture(history + u'/' + Fennimor::uuidText(damaged.id) + u"/picture.png"_s);
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly | QIODevice::Truncate));
    picture.close();

    const Testing::ExpectedWarnings log;
    // The second click shows that the first failure left the row clickable and the selection
    // restored, not merely unchanged once.
    for (int click = 0; click < 2; ++click) {
        // Without this, the wait below would be met at once by the receipt of the previous click.
        Receipt::dismiss();
        const QRect second = list.rows().visualRect(list.rows().model()->index(1, 0));
        QTest::mouseClick(list.rows().viewport(), Qt::LeftButton, {}, second.center());
        ASSERT_TRUE(eventually([] { return Receipt::panel(); }));
        EXPECT_EQ(card(), QStringList(otherFailure));
        EXPECT_TRUE(editor.shows(shown.id));
        // Where the keys and a screen reader take it to be, too.
        EXPECT_TRUE(eventually([&] { return list.rows().currentIndex().row() == 0; }));
        EXPECT_TRUE(list.rows().selectionModel()->isRowSelected(0));
    }
    // One warning for each of the two failed clicks; a click that was swallowed would leave one
    // too few.
    EXPECT_EQ(log.messages().size(), 2);
}

TEST_F(HistoryListTest, ARowIsDeletedFromItsMenuOnlyOnceTheUserAgrees)
{
    keep(shot(u"Older"_s));
    const HistoryItem newer = keep(shot(u"Newer"_s));
    // Runs the whole dialogue for the top row. An ASSERT inside leaves this lambda and not the
    // test, so the checks after each call still run.
    const auto answerTheQuestion = [&](const QString& answer) {
        const QRect first = list.rows().visualRect(list.rows().model()->index(0, 0));
        emit list.rows().customContextMenuRequested(first.center());
        // The condition assigns the pointer while it waits, as the menu is created by the event
        // loop's work. The same holds for the question below.
        QMenu* menu = nullptr;
        ASSERT_TRUE(eventually([&] { return (menu = list.findChild<QMenu*>()) && menu->isVisible(); }));
        // Triggering an action from code does not close its menu, so that is done by hand.
        menu->actions().first()->trigger();
        menu->close();
        QMessageBox* question = nullptr;
        ASSERT_TRUE(
            eventually([&] { return (question = list.window()->findChild<QMessageBox*>()) && question->isVisible(); }));
        EXPECT_EQ(question->text(), u"Delete this shot?"_s);
        Testing::click(*question, answer);
        // The box has to be gone before the next round, which would otherwise find the old
        // question and answer that one.
        ASSERT_TRUE(eventually([&] { return !list.window()->findChild<QMessageBox*>(); }));
        settle();
    };

    answerTheQuestion(u"Cancel"_s);
    EXPECT_EQ(rowTitles(), QStringList({u"Newer"_s, u"Older"_s}));
    answerTheQuestion(u"Delete"_s);
    EXPECT_EQ(rowTitles(), QStringList(u"Older"_s));
    // The row could vanish from the view alone, so the library is asked as well.
    EXPECT_FALSE(std::ranges::any_of(library.items(), [&](const HistoryItem& item) { return item.id == newer.id; }));
}

/// How many pixels of the part stand out from the colour of the field behind it.
int inkOn(QWidget& field, const QRect& part, const QColor& ground)
{
    // Lightness runs from 0 to 255. The wide margin leaves out faint edges and counts strokes that
    // can be read, whether they are lighter or darker than the ground.
    constexpr int difference = 60;
    const QImage image = field.grab(part).toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += std::abs(image.pixelColor(x, y).lightness() - ground.lightness()) > difference;
    }
    return count;
}

TEST_F(HistoryListTest, TheSearchFieldAndTheScrollBarFollowTheAppearance)
{
    keepMany(12);
    Look::install();
    SearchField& field = list.searchField();
    QScrollBar& bar = *list.rows().verticalScrollBar();
    ASSERT_TRUE(bar.isVisible());
    const auto showsPlaceholder = [&] { return inkOn(field, field.line().geometry(), Look::surface()) > 40; };
    // At the top of the list, the handle lies at the top of the bar, and the panel shows below it.
    const auto barIsOnPanel = [&] {
        // The bar's area is grabbed from the list and not from the bar, so whatever the bar leaves
        // unpainted shows the panel behind it. The samples lie on its middle line, a tenth and
        // nine tenths of the way down.
        const QImage picture = list.grab({bar.mapTo(&list, QPoint()), bar.size()}).toImage();
        const int panel = Look::panelBackground().lightness();
        const int handle = picture.pixelColor(picture.width() / 2, picture.height() / 10).lightness();
        const int groove = picture.pixelColor(picture.width() / 2, picture.height() * 9 / 10).lightness();
        return std::abs(groove - panel) < 8 && std::abs(handle - panel) > 25;
    };
    // Going to dark, light and back to dark covers a change in both directions, so colours that
    // were read once and kept would be noticed.
    for (const bool dark : {true, false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        Platform::Appearance::shared().setDark(dark);
        EXPECT_TRUE(eventually(showsPlaceholder));
        EXPECT_TRUE(eventually(barIsOnPanel));
    }
}

TEST_F(HistoryListTest, ANewShotShowsAtTheTopOfAListThatWasAtItsTop)
{
    const std::vector<QUuid> ids = keepMany(8);
    QListView& rows = list.rows();
    const struct {
        const char* open;
        std::optional<size_t> row;
    } cases[] = {{"nothing", std::nullopt}, {"the newest shot", 0}, {"the oldest shot", ids.size() - 1}};
    for (const auto& [open, row] : cases) {
        SCOPED_TRACE(open);
        if (row)
            EditorFixture::open(editor, library.items()[*row].id);
        rows.scrollToTop();
        QCoreApplication::processEvents();
        // The case is about a list that is at its very top, so it makes no sense to go on from
        // elsewhere.
        ASSERT_EQ(rows.verticalScrollBar()->value(), 0);

        const HistoryItem added = keep(shot(u"Taken meanwhile"_s));
        ASSERT_EQ(rows.model()->index(0, 0).data().toString(), added.title);
        QCoreApplication::processEvents();
        EXPECT_EQ(rows.verticalScrollBar()->value(), 0);
        EXPECT_TRUE(rows.viewport()->rect().contains(rows.visualRect(rows.model()->index(0, 0))));
    }

    // Further down, the rows in view stay where they were.
    const int partly = rows.visualRect(rows.model()->index(3, 0)).top() + 30;
    rows.verticalScrollBar()->setValue(partly);
    QCoreApplication::processEvents();
    const QModelIndex top = rows.indexAt({0, 0});
    const int before = rows.visualRect(top).top();
    keep(shot(u"Taken later"_s));
    QCoreApplication::processEvents();
    const QModelIndex after = rows.indexAt({0, 0});
    // The new shot is inserted above, so the same row now has an index one higher, and it must
    // keep its exact offset from the upper edge.
    EXPECT_EQ(after.row(), top.row() + 1);
    EXPECT_EQ(rows.visualRect(after).top(), before);
}

TEST(DayText, TodayShowsTheTimeYesterdayAWordAndEarlierTheDay)
{
    const QDateTime now({2026, 3, 3}, {9, 41});
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    // The default locale belongs to the whole process, so it is set back at the end for the tests
    // that follow.
    QLocale::setDefault(english);
    EXPECT_EQ(dayText(now.addSecs(-3600), now), english.toString(QTime(8, 41), QLocale::ShortFormat));
    EXPECT_EQ(dayText(now.addDays(-1), now), u"yesterday"_s);
    // A date more than a year back still shows as day and month, without its year.
    EXPECT_EQ(dayText(QDateTime({2025, 2, 24}, {12, 0}), now), u"24 Feb"_s);
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace Glimra
