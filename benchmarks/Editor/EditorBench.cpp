/*
 * Times what a user does in the editor: opening it, typing in the search, scrolling a shot and
 * drawing on it. Each is held against a smaller case or a plain repaint, so the targets limit
 * ratios and not times. The window's benchmarks share one history on disk and one library for the
 * whole process, while those of the stage make their own shots. Much of the work is done in the
 * event loop, so the code turns it by hand between steps.
 */
#include "Dorravan/Files/SafeFiles.h"
#include "Dorravan/History/HistoryStore.h"
#include "Dorravan/History/IndexFile.h"
#include "Fennimor/UuidText.h"
#include "Glimra/Delivery/Library.h"
#include "Glimra/Editor/EditorWindow.h"
#include "Glimra/Editor/History/HistoryList.h"
#include "Glimra/Editor/History/SearchField.h"
#include "Glimra/Editor/Stage/CanvasStage.h"
#include "Glimra/Marking/Canvas/MarkCanvas.h"
#include "benchmarks/support/Screens.h"
#include "benchmarks/support/Targets.h"

#include <QDir>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

using namespace Glimra;
using namespace Qt::StringLiterals;
using Dorravan::HistoryItem;

namespace {

constexpr int fullHistory = 1000;
constexpr int smallHistory = 10;
constexpr int charactersPerShot = 2000;

// The conditions come true through events, so these are handled between the checks, for about 5 ms
// at a time.
void waitFor(const std::function<bool()>& condition)
{
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

/// Puts a full history on disk, as an earlier run would have left it: one shot copied into every folder.
void writeFullHistory()
{
    const QString directory = Dorravan::HistoryStore::defaultDirectory();
    QRandomGenerator random(3);
    Dorravan::HistoryItems items;
    const Dorravan::ShotDocument shot(Bench::Screens::busy({720, 450}, 1), 1);
    Dorravan::HistoryStore store(directory);
    for (int index = 0; index < fullHistory; ++index) {
        // The shots lie a minute apart, newest first: index 10 is ten minutes older than index 0.
        HistoryItem item(QUuid::createUuid(), QDateTime::currentDateTime().addSecs(-60 * index),
                         Bench::Screens::prose(30, random), u"Ledger"_s,
                         Bench::Screens::prose(charactersPerShot, random), shot.size());
        item.isRead = true;
        // Only the first shot is encoded. The others get copies of its files, which is far quicker
        // than encoding a thousand times.
        if (index == 0) {
            std::ignore = store.save(shot, item, fullHistory);
        } else {
            const QDir first(directory + u'/' + Fennimor::uuidText(items.front().id));
            const QString folder = directory + u'/' + Fennimor::uuidText(item.id);
            QDir().mkpath(folder);
            for (const QString& file : first.entryList(QDir::Files))
                QFile::copy(first.filePath(file), folder + u'/' + file);
        }
        items.push_back(item);
    }
    // Written after the folders, and with all the items, as the store was told of the first one
    // only.
    std::ignore = Dorravan::SafeFiles::writePrivately(directory + u"/index.json"_s, Dorravan::IndexFile::encode(items));
}

/// The history holds `count` shots from here on: all of them first, then fewer.
void keepShots(qint64 count)
{
    // The exchange gives back the old value, so the history is written at the first call and at no
    // later one, before this function touches the library.
    static bool isWritten = false;
    if (!std::exchange(isWritten, true))
        writeFullHistory();
    Library& library = Library::shared();
    // The callbacks refer to these locals, which is sound because the function does not go on
    // until each has run.
    QObject context;
    bool isDone = false;
    library.catchUp(&context, [&] { isDone = true; });
    waitFor([&] { return isDone; });
    // This only ever removes shots: a count above what is left changes nothing.
    if (std::ssize(library.items()) > count) {
        library.trim(count);
        // Set back before the second request, or its wait would end at once on the first answer.
        isDone = false;
        library.waitForPending(&context, [&] { isDone = true; });
        waitFor([&] { return isDone; });
    }
}

/// From nothing to the window on screen with the newest shot.
void openEditor(benchmark::State& state)
{
    keepShots(state.range());
    for ([[maybe_unused]] const auto step : state) {
        // The window is made and destroyed within the round, so both are part of the time.
        EditorWindow window;
        window.openHistory();
        waitFor([&] { return window.editor().model() && window.isVisible(); });
        // Paints at once, where an update would leave the painting to a later turn of the event
        // loop.
        window.repaint();
    }
}
// The arguments run in this order, and the larger has to come first because the history can only
// shrink.
BENCHMARK(openEditor)->Arg(fullHistory)->Arg(smallHistory)->Unit(benchmark::kMillisecond)->Iterations(10);

// A hundred times the shots may take at most twice the time.
const Bench::Target opening("opening the editor, 1000 / 10 shots", "openEditor/1000", "openEditor/10",
                            Bench::atMost(2));

/// A window on 1000 shots, with the newest open.
class OpenWindow {
public:
    OpenWindow()
    {
        keepShots(fullHistory);
        window.resize(1160, 700);
        window.openHistory();
        waitFor([&] { return window.editor().model() && window.isVisible(); });
        // Handles what the opening left waiting, so that it does not fall into the first timed
        // round.
        QCoreApplication::processEvents();
    }

    EditorWindow window;
};

void repaintWindow(benchmark::State& state)
{
    OpenWindow open;
    for ([[maybe_unused]] const auto step : state)
        open.window.repaint();
}
BENCHMARK(repaintWindow)->Unit(benchmark::kMillisecond)->Iterations(30);

/// A letter typed into the search, or taken back, until the list shows the result.
void typeInSearch(benchmark::State& state)
{
    OpenWindow open;
    QLineEdit& line = open.window.findChild<SearchField*>()->line();
    line.setFocus();
    int typed = 0;
    for ([[maybe_unused]] const auto step : state) {
        // Even rounds type the letter and odd ones take it back, so the field never holds more
        // than one letter, and 30 rounds time 15 of each.
        if (typed++ % 2 == 0)
            QTest::keyClick(&line, 'e');
        else
            QTest::keyClick(&line, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        // A second turn takes up what the first one left or posted.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(typeInSearch)->Unit(benchmark::kMillisecond)->Iterations(30);

const Bench::Target typing("a keystroke in the search / full repaint of the window", "typeInSearch", "repaintWindow",
                           Bench::atMost(2));

/// A stage of 1000 by 700 points at zoom 1 over a shot of that height.
class LongShot {
public:
    explicit LongShot(int height)
        : stage_(std::make_shared<MarkModel>(Dorravan::ShotDocument(picture(height), 1), Tool::arrow))
    {
        stage_.resize(1000, 700);
        stage_.setFixedZoom(1);
        stage_.show();
        QCoreApplication::processEvents();
    }

    CanvasStage& stage() { return stage_; }

    void send(QEvent::Type type, QPointF point)
    {
        MarkCanvas& canvas = stage_.canvas();
        // A move is caused by no button, though the left one is held during it. With the release
        // it is the other way round: the left button causes it, and none is held afterwards.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, canvas.mapTo(canvas.window(), point), canvas.mapToGlobal(point), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        QCoreApplication::sendEvent(&canvas, &event);
        QCoreApplication::processEvents();
    }

private:
    // Fills the height with copies of one screen, the last cut short: 30000 rows are 33 copies of
    // 900 and one of 300.
    static QImage picture(int height)
    {
        static const QImage screen = Bench::Screens::busy({1200, 900}, 1);
        QImage tall(1200, height, QImage::Format_RGB32);
        for (int y = 0; y < height; y += screen.height()) {
            const int rows = std::min(screen.height(), height - y);
            // Copies many rows as one block, which needs both pictures to have rows of the same
            // length in bytes. The width of 1200 must therefore stay the same in both.
            std::memcpy(tall.scanLine(y), screen.constScanLine(0), size_t(rows) * size_t(tall.bytesPerLine()));
        }
        return tall;
    }

    CanvasStage stage_;
};

/// Forty points at a time, on through the shot.
void scrollShot(benchmark::State& state)
{
    LongShot shot(int(state.range()));
    QScrollBar& bar = *shot.stage().verticalScrollBar();
    for ([[maybe_unused]] const auto step : state) {
        // Starts again at the top when a full step no longer fits. Staying at the end would move
        // nothing, and the rounds there would time a repaint without a scroll.
        bar.setValue(bar.value() + 40 > bar.maximum() ? 0 : bar.value() + 40);
        shot.stage().viewport()->repaint();
    }
}
BENCHMARK(scrollShot)->Arg(900)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(3);

/// An arrow dragged round in the middle of what is shown.
void drawOnShot(benchmark::State& state)
{
    LongShot shot(int(state.range()));
    const QPointF middle(500, 350);
    // The press and the release lie outside the loop, so only the moves are timed.
    shot.send(QEvent::MouseButtonPress, middle);
    double angle = 0;
    for ([[maybe_unused]] const auto step : state) {
        // A hundred rounds of 0.1 radians make about 1.6 turns, with the arrow's end 200 points
        // from the middle throughout.
        angle += 0.1;
        shot.send(QEvent::MouseMove, middle + QPointF(std::cos(angle), std::sin(angle)) * 200);
    }
    shot.send(QEvent::MouseButtonRelease, middle);
}
BENCHMARK(drawOnShot)->Arg(900)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(3);

// The tall shot has 33 times the rows, but the same stretch of it is shown. A ratio near 1 means
// that the cost follows what is visible and not the shot's height.
const Bench::Target scrolling("scrolling a 1200x30000 shot / a 1200x900 one", "scrollShot/30000", "scrollShot/900",
                              Bench::atMost(2));
const Bench::Target drawing("drawing on a 1200x30000 shot / a 1200x900 one", "drawOnShot/30000", "drawOnShot/900",
                            Bench::atMost(2));

} // namespace
