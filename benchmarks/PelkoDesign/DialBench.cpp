/*
 * Weighs one animation frame of a dial against a plain memory copy of a 4K picture, which stands
 * for the speed of the machine itself. The frame benchmark moves its clock by hand, so the motion
 * does not depend on how fast the loop runs. The target at the end ties the two together by name.
 */
#include "PelkoDesign/Dials/PelkoDial.h"
#include "PelkoDesign/Text/PelkoReading.h"
#include "benchmarks/support/Targets.h"
#include "tests/PelkoDesign/Support/PelkoTesting.h"

#include <QPainter>

#include <cstring>

namespace {

/// A dial with all that it can show and a rolling reading inside: one step of its motion, and the painting of it.
void dialFrame(benchmark::State& state)
{
    constexpr int side = 200;
    constexpr int scale = 2;
    constexpr int framesPerValue = 20;

    Testing::AnimationClock clock;
    auto* const dial = new PelkoDial({});
    auto* const reading = new PelkoReading({});
    dial->setContent(reading);
    Testing::Stage stage(dial, {side, side});

    QImage frame(stage.size() * scale, QImage::Format_RGB32);
    frame.setDevicePixelRatio(scale);
    for (int index = 0; [[maybe_unused]] auto _ : state) {
        // Index 0 sets 2.8, index 20 sets 1.1 and index 40 sets 2.8 again, so each value has 20
        // frames of 1/60 s.
        if (index % framesPerValue == 0) {
            const double value = index / framesPerValue % 2 == 0 ? 2.8 : 1.1;
            dial->setValues({u"Waves"_s, PelkoMeasure(value, {0, 3}, u"m"_s, 1), PelkoColors::blue, true, 1.8});
            reading->setValues({.value = QString::number(value), .unit = u"m"_s, .number = value});
        }
        ++index;
        clock.pass(1.0 / 60);
        stage.render(&frame);
    }
}

void copyOf4KPicture(benchmark::State& state)
{
    QImage source(3840, 2160, QImage::Format_RGB32);
    QImage target(source.size(), source.format());
    source.fill(Qt::white);
    // Filling both pictures touches their pages beforehand, which keeps page faults out of the
    // loop.
    target.fill(Qt::black);
    for ([[maybe_unused]] auto _ : state) {
        std::memcpy(target.bits(), source.constBits(), size_t(source.sizeInBytes()));
        // Keeps the compiler from dropping a copy that nobody reads.
        benchmark::ClobberMemory();
    }
}

BENCHMARK(dialFrame)->MinTime(0.2)->Repetitions(5);
BENCHMARK(copyOf4KPicture)->MinTime(0.2)->Repetitions(5);

const Bench::Target frame("Animation frame of a 200-point dial at scale 2 / copy of a 4K picture", "dialFrame",
                          "copyOf4KPicture", Bench::atMost(1));

} // namespace
