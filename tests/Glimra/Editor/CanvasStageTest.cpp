/*
 * Tests the scrolling stage that shows a shot in the editor: how it fits the shot, what stays in
 * view when it is resized, how it copes with very long pictures and where keys go. `modelOf` wraps
 * a plain picture in a model, and `place` shows the stage and processes events, so that the layout
 * has run before a test reads the zoom or the scroll bars.
 */
#include "Glimra/Editor/Stage/CanvasStage.h"

#include "Glimra/Marking/Canvas/MarkCanvas.h"
#include "tests/support/Testing.h"

#include <QScrollBar>
#include <QSignalSpy>

namespace Glimra {
namespace {

using Testing::eventually;

std::shared_ptr<MarkModel> modelOf(QSize points, QColor colour = Qt::darkCyan)
{
    QImage picture(points, QImage::Format_RGB32);
    picture.fill(colour);
    return std::make_shared<MarkModel>(Dorravan::ShotDocument(picture, 1), Tool::arrow);
}

class CanvasStageTest : public testing::Test {
protected:
    void place(CanvasStage& stage, QSize size)
    {
        stage.resize(size);
        stage.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
        QCoreApplication::processEvents();
    }
};

TEST_F(CanvasStageTest, AShotIsFittedWithoutEverBeingEnlarged)
{
    // The margins take 84 across and 76 down, with 56 of them at the left and 48 at the top. For
    // 1000 × 600 the height decides, as 424 / 600 is less than 716 / 1000; the shot is then about
    // 706.7 wide, and half the spare width rounds to 5, which puts the corner at 61, 48. The small
    // shot stays at 1 and is centred.
    const struct {
        QSize shot;
        double zoom;
        QPointF corner;
    } cases[] = {
        {{1000, 600}, (500.0 - 76) / 600, {56 + std::round((800 - 84 - 1000 * (424.0 / 600)) / 2), 48}},
        {{200, 100}, 1, {56 + 258, 48 + 162}},
    };
    for (const auto& [shot, zoom, corner] : cases) {
        CanvasStage stage(modelOf(shot));
        place(stage, {800, 500});
        EXPECT_DOUBLE_EQ(stage.zoom(), zoom);
        EXPECT_EQ(stage.shownRect().topLeft(), corner);
    }

    // A very tall one fills the width and is scrolled through.
    CanvasStage tall(modelOf({1000, 4000}));
    place(tall, {800, 500});
    ASSERT_TRUE(eventually([&] { return tall.verticalScrollBar()->isVisible(); }));
    QCoreApplication::processEvents();
    // The viewport is narrower than the stage once the scroll bar shows, so its own width is used,
    // and only after the bar has appeared.
    EXPECT_DOUBLE_EQ(tall.zoom(), (tall.viewport()->width() - 84.0) / 1000);
}

TEST_F(CanvasStageTest, AFittedShotKeepsWhatLiesAtTheTopOfTheViewWhenTheStageChangesSize)
{
    // First shown in a narrow window that then grows, as the editor does once its frame has come.
    CanvasStage tall(modelOf({1000, 4000}));
    place(tall, {800, 500});
    tall.resize(1200, 800);
    // 1200 less the margins is more than the shot's 1000, so the zoom stops at 1.
    ASSERT_TRUE(eventually([&] { return tall.zoom() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(tall.verticalScrollBar()->value(), 0);
    EXPECT_EQ(tall.shownRect().top(), CanvasStage::topGutter);

    // Further down the shot, the row at the top of the view stays there.
    tall.verticalScrollBar()->setValue(1500);
    // At zoom 1 with 48 above the shot, a scroll value of 1500 puts row 1452 at the top of the
    // view.
    const double rowAtTop = -tall.shownRect().top() / tall.zoom();
    tall.resize(700, 800);
    ASSERT_TRUE(eventually([&] { return tall.zoom() < 0.7; }));
    QCoreApplication::processEvents();
    // The scroll bar moves in whole pixels, so the row may be off by one pixel of the view, which
    // is 1 / zoom rows, or about 1.6 at this width.
    EXPECT_NEAR(-tall.shownRect().top() / tall.zoom(), rowAtTop, 1 / tall.zoom());
}

TEST_F(CanvasStageTest, AVeryLongShotScrollsAndZoomsWithoutAnythingOfItsSize)
{
    QImage picture(1200, 30000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Only the last hundred rows are red, so finding red near the lower edge shows that the very
    // end of the picture is drawn.
    for (int y = 29900; y < 30000; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)), picture.width(), qRgb(200, 30, 30));
    CanvasStage stage(std::make_shared<MarkModel>(Dorravan::ShotDocument(picture, 1), Tool::arrow));
    place(stage, {1000, 700});
    for (const double zoom : {1.0, 8.0}) {
        stage.setFixedZoom(zoom);
        QCoreApplication::processEvents();
        EXPECT_EQ(stage.zoom(), zoom);
        stage.verticalScrollBar()->setValue(stage.verticalScrollBar()->maximum());
        const QImage shown = stage.viewport()->grab().toImage();
        // The last rows lie above the bottom margin.
        const QPoint nearEnd(stage.viewport()->width() / 2, int(stage.shownRect().bottom() - 10));
        EXPECT_EQ(shown.pixelColor(nearEnd), QColor(200, 30, 30)) << zoom;
        // At zoom 8 the shot is 240,000 high; no widget may grow with it, so the scroll range
        // alone has to stand for that height.
        for (const QWidget* widget : stage.findChildren<QWidget*>())
            EXPECT_LE(widget->height(), stage.height());
    }
    EXPECT_GT(stage.verticalScrollBar()->maximum(), 30000 * 8 - stage.viewport()->height());
}

TEST_F(CanvasStageTest, KeysGoToTheMarksAndCtrlKeysPassOn)
{
    const auto model = modelOf({400, 300});
    CanvasStage stage(model);
    place(stage, {800, 500});
    model->add(Fennimor::Annotation(*annotationKind(Tool::frame), Fennimor::Point(10, 10), Fennimor::Point(50, 50),
                                    MarkModel::styleFor(Tool::frame)));
    model->setSelectedID(model->state().annotations.front().id);

    QTest::keyClick(&stage.canvas(), Qt::Key_Escape);
    EXPECT_FALSE(model->selectedID());
    // With Ctrl held, C must not choose the crop tool; the same key alone does so just below.
    QTest::keyClick(&stage.canvas(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(model->tool(), Tool::arrow);
    QTest::keyClick(&stage.canvas(), Qt::Key_C);
    EXPECT_EQ(model->tool(), Tool::crop);
    // Choosing the crop tool shows the whole picture, at the zoom that fits it.
    EXPECT_DOUBLE_EQ(stage.zoom(), 1);
}

} // namespace
} // namespace Glimra
