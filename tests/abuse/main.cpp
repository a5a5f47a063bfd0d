// What scripts/abuse runs.

#include "Kills.h"
#include "RandomUse.h"
#include "tests/support/PrivateHome.h"

#include <QRandomGenerator>

#include <cstdio>
#include <cstring>

namespace {

constexpr int defaultSeconds = 300;

} // namespace

int main(int argc, char** argv)
{
    const bool kills = argc > 1 && std::strcmp(argv[1], "--kills") == 0;
    // Where the seconds stand: `--kills 60 7` makes argc 4 and this 2, so argv[2] gives 60 seconds
    // and argv[3] the seed 7. Without the flag both stand one place earlier.
    const int first = kills ? 2 : 1;
    if (argc > first + 2 || (argc > first && argv[first][0] == '-')) {
        std::fprintf(stderr, "Usage: %s [--kills] [seconds] [seed]\n", argv[0]);
        return EXIT_FAILURE;
    }
    const int seconds = argc > first ? std::atoi(argv[first]) : defaultSeconds;
    const quint32 seed =
        argc > first + 1 ? quint32(std::strtoul(argv[first + 1], nullptr, 10)) : QRandomGenerator::system()->generate();
    std::printf("Seed %u: repeat with scripts/abuse %s%d %u\n", seed, kills ? "--kills " : "", seconds, seed);
    // Written out now, as a run that ends abruptly could otherwise lose the seed needed to repeat
    // it.
    std::fflush(stdout);

    const Testing::PrivateHome home;
    return kills ? Abuse::killWhileKeeping(seconds, seed) : Abuse::useAtRandom(seconds, seed);
}
