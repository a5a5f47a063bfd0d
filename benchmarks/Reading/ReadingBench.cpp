/*
 * Measures how well and how fast TextReader reads made-up pictures. readPages() compares each
 * reading with the known text and secrets of a Bench::Page, while readScreen() times one large
 * picture. Both store their figures as counters of the benchmark state. The targets at the end
 * find times and counters by name, so renaming a benchmark, a capture or a counter means changing
 * those strings too.
 */
#include "Dorravan/Text/TextReader.h"
#include "Pages.h"
#include "benchmarks/support/Screens.h"
#include "benchmarks/support/Targets.h"

#include <ctime>
#include <numeric>

namespace {

using namespace Dorravan;

// Counts the fewest insertions, deletions and replacements that turn one text into the other,
// keeping a single row of the usual table. After each character of `a`, row[i] is the distance to
// the first i characters of `b`. From "ab" to "b" the row goes 0 1, then 1 1, then 2 1, and the
// result is 1.
qsizetype editDistance(const QString& a, const QString& b)
{
    std::vector<qsizetype> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const QChar character : a) {
        qsizetype diagonal = row[0]++;
        for (qsizetype index = 1; index <= b.size(); ++index) {
            const qsizetype replaced = diagonal + (character == b[index - 1] ? 0 : 1);
            // The minimum is taken before the exchange stores it, so row[index] still belongs to
            // the previous character. That old value becomes the next diagonal.
            diagonal = std::exchange(row[index], std::min({replaced, row[index] + 1, row[index - 1] + 1}));
        }
    }
    return row.back();
}

TextReader::Reading readOrSkip(benchmark::State& state, const QImage& picture, double scale)
{
    const auto reading = TextReader::read(picture, scale, TextReader::Codes::read);
    // The run is marked as failed and the caller goes on with an empty reading. Recorder leaves
    // such runs out, so their targets show as not measured.
    if (!reading)
        state.SkipWithError(qPrintable(reading.error().description()));
    return reading ? *reading : TextReader::Reading();
}

void readPages(benchmark::State& state, double scale)
{
    constexpr int pageCount = 15;
    qsizetype characters = 0;
    qsizetype errors = 0;
    size_t secrets = 0;
    size_t covered = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (int number = 0; number < pageCount; ++number) {
            const Bench::Page page = Bench::makePage(number, scale);
            const TextReader::Reading reading = readOrSkip(state, page.picture, scale);
            characters += page.text.size();
            // Both texts have single blanks, so line breaks in the reading are not counted as
            // errors.
            errors += editDistance(page.text, reading.text.simplified());
            secrets += page.secrets.size();
            covered += std::ranges::count_if(page.secrets, [&](const Fennimor::Rect& secret) {
                // One find must hold the whole secret; two that cover half each do not count.
                return std::ranges::any_of(reading.sensitive,
                                           [&](const auto& find) { return find.rect.contains(secret); });
            });
        }
    }
    // Three errors in 200 characters give 1.5. Surplus characters count too, so the figure can
    // exceed 100.
    state.counters["errors"] = 100.0 * double(errors) / double(characters);
    state.counters["covered"] = 100.0 * double(covered) / double(secrets);
}
BENCHMARK_CAPTURE(readPages, scale1, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readPages, scale2, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

double processorSeconds()
{
    timespec time{};
    // Adds up the time of all threads in the process, so it can exceed the time on the clock.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) + (double(time.tv_nsec) / 1e9);
}

void readScreen(benchmark::State& state, QImage (*makeScreen)(), double scale)
{
    const QImage screen = makeScreen();
    // Drawing the screen and warming up stay outside the loop and thus outside the measured time.
    TextReader::warmUp();
    for ([[maybe_unused]] auto iteration : state) {
        const double before = processorSeconds();
        state.counters["characters"] = double(readOrSkip(state, screen, scale).text.size());
        state.counters["processorSeconds"] = processorSeconds() - before;
    }
}
// The lambda supplies the default arguments, which a function pointer cannot carry. The last
// argument has to match the scale at which the screen was drawn.
BENCHMARK_CAPTURE(
    readScreen, busy, [] { return Bench::Screens::busy(); }, 2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    readScreen, busy1, [] { return Bench::Screens::busy(Bench::Screens::ultraHd, 1); }, 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    readScreen, photo, [] { return Bench::Screens::photo(); }, 2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

const Bench::Target errors1("% character errors, scale 1", "readPages/scale1:errors", Bench::atMost(2));
const Bench::Target errors2("% character errors, scale 2", "readPages/scale2:errors", Bench::atMost(2));
const Bench::Target covered1("% secrets covered, scale 1", "readPages/scale1:covered", Bench::atLeast(95));
const Bench::Target covered2("% secrets covered, scale 2", "readPages/scale2:covered", Bench::atLeast(95));
const Bench::Target photoTime("noisy photograph / busy desktop", "readScreen/photo", "readScreen/busy",
                              Bench::atMost(2));
const Bench::Target busyWall("reading the busy 4K desktop at scale 2, seconds", "readScreen/busy", Bench::reportOnly());
const Bench::Target busyWall1("reading the busy 4K desktop at scale 1, seconds", "readScreen/busy1",
                              Bench::reportOnly());
const Bench::Target busyProcessor("the same at scale 2, processor seconds", "readScreen/busy:processorSeconds",
                                  Bench::reportOnly());
const Bench::Target busyProcessor1("the same at scale 1, processor seconds", "readScreen/busy1:processorSeconds",
                                   Bench::reportOnly());
// photo() draws no text, so whatever is read there is a false find.
const Bench::Target photoText("characters in a noisy photograph", "readScreen/photo:characters", Bench::atMost(20));

} // namespace
