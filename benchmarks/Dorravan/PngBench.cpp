/*
 * Compares the program's PNG encoder with Qt's on three kinds of 4K screen, by time and by size.
 * `compareOn` registers a pair of benchmarks for a kind and sets the targets that find them by
 * name.
 */
#include "Dorravan/Pictures/PictureFile.h"
#include "benchmarks/support/Screens.h"
#include "benchmarks/support/Targets.h"

#include <QBuffer>

#include <map>

namespace {

using namespace Dorravan;

const QImage& screen(const std::string& name)
{
    // All three pictures are made at the first call, which comes before the timed loop.
    static const std::map<std::string, QImage> screens{
        {"plain", Bench::Screens::plain()}, {"busy", Bench::Screens::busy()}, {"photo", Bench::Screens::photo()}};
    return screens.at(name);
}

void encodeOurs(benchmark::State& state, const char* name)
{
    const QImage& image = screen(name);
    QByteArray png;
    for ([[maybe_unused]] auto _ : state)
        png = *PictureFile::encode(image, 2, PictureFile::Format::png);
    state.counters["bytes"] = double(png.size());
    // Checked after the loop, so it costs no measured time, and an encoder that gains speed by
    // losing pixels fails.
    if (PictureFile::decode(png)->image != image)
        state.SkipWithError("the pixels have changed");
}

void encodeWithQt(benchmark::State& state, const char* name)
{
    const QImage& image = screen(name);
    for ([[maybe_unused]] auto _ : state) {
        QBuffer png;
        image.save(&png, "png");
        state.counters["bytes"] = double(png.size());
    }
}

bool compareOn(const char* name)
{
    const std::string ours = std::string("encodeOurs/") + name;
    const std::string qt = std::string("encodeWithQt/") + name;
    benchmark::RegisterBenchmark(ours.c_str(), encodeOurs, name)->Iterations(2)->Repetitions(5);
    benchmark::RegisterBenchmark(qt.c_str(), encodeWithQt, name)->Iterations(1)->Repetitions(3);

    const std::string title = std::string("PNG of a ") + name + " 4K screen: ";
    // Qt's time is on top here: 600 ms against 50 ms gives 12, which meets the limit of 10. For
    // the size, ours is on top.
    const Bench::Target speed(title + "QImage::save / ours, time", qt, ours, Bench::atLeast(10));
    const Bench::Target size(title + "ours / QImage::save, bytes", ours + ":bytes", qt + ":bytes", Bench::atMost(1.25));
    return true;
}

// Nothing reads this array, but making it is what registers the benchmarks, before `main` starts.
[[maybe_unused]] const std::array compared{compareOn("plain"), compareOn("busy"), compareOn("photo")};

} // namespace
