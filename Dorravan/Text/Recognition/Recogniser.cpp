#include "Dorravan/Text/Recognition/Recogniser.h"

#include "Dorravan/Text/Layout/TextLines.h"
#include "Dorravan/Text/Recognition/LineReading.h"
#include "Dorravan/Text/Recognition/Threads.h"

#include <atomic>

namespace Dorravan {
namespace {

constexpr double plainEnough = 0.35;

/// About how many letters a line has, which is what reading it costs.
double lengthOf(const Chain& line)
{
    constexpr double overhead = 4;
    return overhead + (2.0 * line.box.width() / line.box.height());
}

/// A photograph is full of shapes in rows. Of the lines on a rough ground, only the most promising are read.
void limitLinesOnRoughGround(std::vector<Chain>& lines, const QImage& grey)
{
    constexpr double mostLetters = 1500;
    std::vector<std::pair<double, Chain*>> rough;
    for (Chain& line : lines) {
        if (const double roughness = roughnessAround(grey, line); roughness > plainEnough)
            rough.emplace_back(lengthOf(line) * (1.05 - roughness), &line);
    }
    std::ranges::sort(rough, std::greater());
    double letters = 0;
    for (const auto& [promise, line] : rough) {
        letters += lengthOf(*line);
        if (letters > mostLetters)
            line->glyphs.clear();
    }
    std::erase_if(lines, [](const Chain& line) { return line.glyphs.empty(); });
}

/// How many more engines would repay the time that they take to start.
int helpersWorthStarting(const std::vector<Chain>& lines)
{
    constexpr double lettersPerEngine = 500;
    double letters = 0;
    for (const Chain& line : lines)
        letters += lengthOf(line);
    return int(letters / lettersPerEngine);
}

/// Lines that several threads read, each taking the next one.
struct Batch {
    const QImage& grey;
    std::vector<Chain> lines;
    Fennimor::Cancellation stop;
    std::vector<Result<RecognisedLine>> results{lines.size()};
    std::atomic<size_t> next = 0;

    void readWith(Engine& engine)
    {
        for (size_t index = next++; index < lines.size() && !stop.stop_requested(); index = next++)
            results[index] =
                readLine(engine, liftInk(grey, lines[index]), roughnessAround(grey, lines[index]) > plainEnough);
    }
};

Result<> readWithBorrowedEngine(EnginePool& pool, Batch& batch)
{
    Result<std::unique_ptr<Engine>> engine = pool.borrow();
    if (!engine)
        return engine.error();
    batch.readWith(**engine);
    pool.giveBack(*std::move(engine));
    return {};
}

} // namespace

Recogniser::Recogniser(const Fennimor::Cancellation& stop, int mostEngines)
    : mostEngines_(mostEngines)
    , whenAsked_(stop, [this] { stop_.request_stop(); })
    , whenQuitting_(pool_.closing(), [this] { stop_.request_stop(); })
{
    pool_.enter();
}

Recogniser::~Recogniser()
{
    pool_.leave();
}

Result<std::vector<RecognisedLine>> Recogniser::recognise(const QImage& grey)
{
    std::vector<Chain> lines = findTextLines(grey, cancellation());
    if (stop_.stop_requested())
        return std::vector<RecognisedLine>();
    limitLinesOnRoughGround(lines, grey);

    Batch batch{grey, std::move(lines), cancellation()};
    std::vector<std::jthread> helpers(
        std::clamp(std::min(pool_.spare(), mostEngines_) - 1, 0, helpersWorthStarting(batch.lines)));
    // A helper that gets no engine leaves its share to the others.
    for (std::jthread& helper : helpers)
        helper = startAtLowPriority([&] { std::ignore = readWithBorrowedEngine(pool_, batch); });
    const Result<> outcome = readWithBorrowedEngine(pool_, batch);
    helpers.clear();
    if (!outcome)
        return outcome.error();

    std::vector<RecognisedLine> recognised;
    for (Result<RecognisedLine>& line : batch.results) {
        if (!line)
            return line.error();
        if (!line->text.isEmpty())
            recognised.push_back(*std::move(line));
    }
    return recognised;
}

} // namespace Dorravan
