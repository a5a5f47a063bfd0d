#include "Dorravan/Text/Recognition/LineReading.h"

#include "Dorravan/Text/Grey.h"
#include "Dorravan/Text/Recognition/Spacing.h"
#include "Dorravan/Text/Recognition/WordChoice.h"

namespace Dorravan {
namespace {

/// How a line is shown to the engine, in rows of the engine's line.
struct Framing {
    double ascent;
    double baseline;
    double stretch; ///< How much wider than it is.
};

/// The engine's mistakes change with the framing, so a doubtful line is shown again in the next one.
constexpr std::array framings{Framing{23, 27, 1.05}, Framing{19, 26, 1.25}, Framing{26, 28, 0.9}};

Result<std::vector<Word>> readFramed(Engine& engine, const LineInk& ink, Framing framing)
{
    constexpr double sideMargin = 4;
    constexpr int lastRow = Engine::lineHeight - 1;
    const double zoom = std::min(framing.ascent / ink.ascent(), (lastRow - 1.0) / (ink.bottom - ink.top));
    const double wideZoom = zoom * framing.stretch;
    const double top = std::max(ink.baseline - (framing.baseline / zoom), ink.bottom - (lastRow / zoom));
    const double left = ink.columns.left - (sideMargin / wideZoom);
    const int width = int((ink.columns.width() * wideZoom) + (2 * sideMargin));
    QImage line = Grey::resampled(ink.picture, {left, top, width / wideZoom, Engine::lineHeight / zoom},
                                  {width, Engine::lineHeight});
    line.invertPixels();
    Result<std::vector<Word>> words = engine.read(line);
    if (!words)
        return words;
    for (Word& word : *words)
        word.columns = {left + (word.columns.left / wideZoom), left + (word.columns.right / wideZoom)};
    return respaced(*words, ink);
}

bool deservesAnotherLook(const std::vector<Word>& words)
{
    constexpr double sure = 80;
    constexpr double hopeless = 89;
    return words.empty()
           || (confidenceOf(words) > hopeless && std::ranges::min(words, {}, &Word::sureness).sureness < sure);
}

/// The engine's boxes for characters are not to be trusted, so they are taken to be of about equal width.
void appendExtents(std::vector<Columns>& extents, Columns word, qsizetype length)
{
    constexpr double doubt = 0.35;
    const double each = word.width() / double(length);
    for (qsizetype index = 0; index < length; ++index) {
        const double left = word.left + (each * double(index));
        const double slack = each + (doubt * each * double(std::min(index, length - 1 - index)));
        extents.push_back({std::max(left - slack, word.left), std::min(left + each + slack, word.right)});
    }
}

/// The middle width of the gaps in the ink of the words, where letters do not touch.
double usualLetterGap(const LineInk& ink, const std::vector<Word>& words)
{
    std::vector<double> gaps;
    for (size_t index = 1; index < ink.blots.size(); ++index) {
        const Columns gap{ink.blots[index - 1].right, ink.blots[index].left};
        const bool isBetweenWords =
            std::ranges::adjacent_find(words,
                                       [&](const Word& before, const Word& after) {
                                           return gap.left < after.columns.left && gap.right > before.columns.right;
                                       })
            != words.end();
        if (!isBetweenWords)
            gaps.push_back(gap.width());
    }
    if (gaps.empty())
        return 0;
    std::ranges::nth_element(gaps, gaps.begin() + qsizetype(gaps.size() / 2));
    return gaps[gaps.size() / 2];
}

RecognisedLine lineOf(const std::vector<Word>& words, const LineInk& ink)
{
    // Boxes have the room of type, not of ink: gaps between lines then do not depend on their letters.
    const double sideBearing = 0.2 * ink.ascent();
    const double top = ink.top - (0.1 * ink.ascent());
    const double bottom = std::max(double(ink.bottom), ink.baseline + (0.28 * ink.ascent()));

    RecognisedLine line{.text = textOf(words),
                        .box = Fennimor::Rect(0, ink.origin.y() + top, 0, bottom - top),
                        .ascent = double(ink.ascent())};
    for (size_t index = 0; index < words.size(); ++index) {
        const Columns columns = words[index].columns;
        if (index > 0) {
            line.extents.push_back(line.extents.back()); // The blank.
            line.blanks.push_back({ink.origin.x() + words[index - 1].columns.right, ink.origin.x() + columns.left});
        }
        appendExtents(line.extents,
                      {ink.origin.x() + columns.left - sideBearing, ink.origin.x() + columns.right + sideBearing},
                      words[index].text.size());
    }
    line.letterGap = usualLetterGap(ink, words);
    line.box = line.boxOf({0, line.text.size()});
    return line;
}

} // namespace

Result<RecognisedLine> readLine(Engine& engine, const LineInk& ink, bool isOnRoughGround)
{
    constexpr int lowestAscent = 6;
    if (ink.blots.empty() || ink.ascent() < lowestAscent)
        return RecognisedLine();
    std::vector<Word> words;
    for (const Framing& framing : framings) {
        const Result<std::vector<Word>> attempt = readFramed(engine, ink, framing);
        if (!attempt)
            return attempt.error();
        words = bestOfBoth(words, *attempt);
        if (!deservesAnotherLook(words))
            break;
    }
    dropSymbols(words, ink);
    // Among the many shapes of a photograph some always resemble a few letters.
    constexpr double convincing = 97;
    constexpr qsizetype fewestLetters = 3;
    const bool isChance = isOnRoughGround && (confidenceOf(words) < convincing || textOf(words).size() < fewestLetters);
    return words.empty() || isChance ? RecognisedLine() : lineOf(words, ink);
}

} // namespace Dorravan
