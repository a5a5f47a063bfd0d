/*
 * Measures what a long history costs: saving a shot among 1,000 records against saving into an
 * empty history, and searching 1,000 texts against a plain scan of them. Each pair of benchmarks
 * feeds one target, which limits their ratio and not their time. The records are made up by a
 * generator with a fixed seed.
 */
#include "Dorravan/Files/SafeFiles.h"
#include "Dorravan/History/HistoryStore.h"
#include "Dorravan/History/IndexFile.h"
#include "Fennimor/UuidText.h"
#include "benchmarks/support/Screens.h"
#include "benchmarks/support/Targets.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

using namespace Dorravan;

constexpr int fullHistory = 1000;
constexpr int charactersPerShot = 2000;

HistoryItems records(qint64 count)
{
    // The seed gives the same texts at each call, so the search and the scan go through equal
    // ones; only the ids and times differ.
    QRandomGenerator random(3);
    HistoryItems items;
    while (std::ssize(items) < count) {
        items.emplace_back(QUuid::createUuid(), QDateTime::currentDateTime(), Bench::Screens::prose(30, random),
                           u"Ledger"_s, Bench::Screens::prose(charactersPerShot, random), Fennimor::Size(1920, 1080));
    }
    return items;
}

/// The plain screen is the quickest to encode, so the index weighs most beside it.
void save(benchmark::State& state)
{
    // Kept between calls, as the library runs this function again for each repetition.
    static const ShotDocument shot(Bench::Screens::plain(), 2);
    const QTemporaryDir directory;
    const HistoryItems items = records(state.range());
    for (const HistoryItem& item : items)
        QDir(directory.path()).mkdir(Fennimor::uuidText(item.id));
    std::ignore = SafeFiles::writePrivately(directory.filePath(u"index.json"_s), IndexFile::encode(items));
    HistoryStore store(directory.path());
    // A store that had dropped records would be timed as a shorter history, and the ratio would
    // look better than it is.
    if (store.all().size() != items.size())
        state.SkipWithError("the history did not load");

    for ([[maybe_unused]] auto _ : state) {
        // The limit of 2,000 is never reached by 1,000 records and three saves, so no old shot has
        // to make room.
        if (!store.save(shot, records(1).front(), 2 * fullHistory))
            state.SkipWithError("the shot was not saved");
    }
}
BENCHMARK(save)->Arg(0)->Arg(fullHistory)->Iterations(3)->Repetitions(9);

const Bench::Target saving("Saving a 4K shot: among 1,000 shots / in an empty history", "save/1000", "save/0",
                           Bench::atMost(2));

/// In none of the texts, so that every one is gone through to its end.
const QString absentWord = u"receipt"_s;

void search(benchmark::State& state)
{
    const HistoryItems items = records(fullHistory);
    for ([[maybe_unused]] auto _ : state) {
        // Made inside the loop, so that preparing the query counts as part of a search.
        const SearchQuery query(absentWord);
        benchmark::DoNotOptimize(std::ranges::count_if(items, [&](const auto& item) { return item.matches(query); }));
    }
}
BENCHMARK(search)->Iterations(5)->Repetitions(7);

void scan(benchmark::State& state)
{
    const HistoryItems items = records(fullHistory);
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(std::ranges::count_if(
            items, [](const auto& item) { return item.text.contains(absentWord, Qt::CaseInsensitive); }));
    }
}
BENCHMARK(scan)->Iterations(5)->Repetitions(7);

const Bench::Target searching("Searching 1,000 shots / a plain case-insensitive scan", "search", "scan",
                              Bench::atMost(5));

} // namespace
