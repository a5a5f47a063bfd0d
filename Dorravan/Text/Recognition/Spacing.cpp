#include "Dorravan/Text/Recognition/Spacing.h"

#include "Dorravan/Text/Recognition/WordChoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace Dorravan {
namespace {

/// The width of a character, if the line is set in a face in which all have the same.
std::optional<double> fixedPitch(const LineInk& ink)
{
    constexpr size_t fewestBlots = 10;
    constexpr double leastAgreement = 0.8;
    std::optional<double> best;
    double bestAgreement = leastAgreement;
    // Over a long line a small error of the pitch adds up, so each blot is only compared with the few before it.
    constexpr size_t reach = 4;
    constexpr int pitchesToTry = 90;
    for (int step = 0; step < pitchesToTry; ++step) {
        const double pitch = std::lerp(0.65, 1.1, double(step) / pitchesToTry) * ink.ascent();
        std::vector<double> middles;
        for (const Columns& blot : ink.blots) {
            if (blot.width() < 1.1 * pitch)
                middles.push_back(blot.middle());
        }
        if (middles.size() < std::max(fewestBlots, ink.blots.size() / 2))
            continue;
        double sum = 0;
        for (size_t index = reach; index < middles.size(); ++index) {
            for (size_t back = 1; back <= reach; ++back)
                sum += std::cos(2 * std::numbers::pi * (middles[index] - middles[index - back]) / pitch);
        }
        if (const double agreement = sum / double(reach * (middles.size() - reach)); agreement > bestAgreement) {
            bestAgreement = agreement;
            best = pitch;
        }
    }
    return best;
}

/// The widest gap in the ink near the place where the engine parted two words.
Columns gapNear(const Word& before, const Word& after, const LineInk& ink)
{
    constexpr double slackInAscents = 0.3;
    const double slack = slackInAscents * ink.ascent();
    // The engine's boxes sometimes take in a stray mark from far away.
    const bool isStartSound = after.columns.left > before.columns.left;
    const double start = isStartSound ? after.columns.left : before.columns.right;
    const double from = std::clamp(before.columns.right, start - ink.ascent(), start) - slack;
    const double to = start + slack;
    Columns widest{(from + to) / 2, (from + to) / 2};
    for (size_t index = 1; index < ink.blots.size(); ++index) {
        const Columns gap{ink.blots[index - 1].right, ink.blots[index].left};
        if (gap.right >= from && gap.left <= to && gap.width() > widest.width())
            widest = gap;
    }
    return widest;
}

double sharedWidth(Columns a, Columns b)
{
    return std::max(std::min(a.right, b.right) - std::max(a.left, b.left), 0.0);
}

/// How much of a gap holds underscores.
double underscoredWidth(Columns gap, const LineInk& ink)
{
    double width = 0;
    for (const Columns& low : ink.lowBlots) {
        // What runs on far under the letters is the rest of an underline.
        if (low.width() < gap.width() + (1.2 * ink.ascent()))
            width += sharedWidth(low, gap);
    }
    return width;
}

/// An underline hides an underscore, but the gap is wider than a blank.
bool isUnderscoreOfLink(Columns gap, const Word& after, const LineInk& ink)
{
    constexpr double narrowest = 0.5;
    return after.text.contains(u'@') && gap.width() >= narrowest * ink.ascent()
           && std::ranges::any_of(ink.underlines,
                                  [&](const Columns& line) { return sharedWidth(line, gap) >= gap.width(); });
}

bool isNarrowSign(QChar character)
{
    return QStringView(u".,:;'\"!|()[]{}`‘’“”").contains(character);
}

/// Whether the word looks like a piece of a key or an address rather than of a sentence.
bool isTokenLike(const Word& word)
{
    constexpr double sure = 85;
    constexpr qsizetype longestPlainWord = 14;
    return word.sureness < sure || word.text.size() > longestPlainWord;
}

/// How a line is spaced.
struct Rhythm {
    std::optional<double> pitch;
    double usualBlank = 0;
};

Rhythm rhythmOf(const std::vector<Word>& words, const LineInk& ink)
{
    std::vector<double> gaps;
    for (size_t index = 1; index < words.size(); ++index)
        gaps.push_back(gapNear(words[index - 1], words[index], ink).width());
    if (gaps.empty())
        return {};
    std::ranges::sort(gaps);
    return {fixedPitch(ink), gaps[gaps.size() / 2]};
}

/// The narrowest gap between these two words that is a blank.
double narrowestBlank(const Word& before, const Word& after, const LineInk& ink, const Rhythm& rhythm)
{
    constexpr double inPitches = 0.85;
    constexpr double besideSign = 1.1;
    constexpr double inSentence = 0.08;
    constexpr double inToken = 0.28;
    if (rhythm.pitch)
        return *rhythm.pitch
               * (isNarrowSign(before.text.back()) || isNarrowSign(after.text.front()) ? besideSign : inPitches);
    // Letters can reach far into a blank, so between plain words the engine is believed.
    constexpr qsizetype shortestToken = 16;
    constexpr double shareOfUsualBlank = 0.55;
    const bool mayBeToken = isTokenLike(before) && (isTokenLike(after) || before.text.size() >= shortestToken)
                            && before.text.size() + after.text.size() >= shortestToken;
    if (!mayBeToken)
        return inSentence * ink.ascent();
    const double byOthers = std::min(shareOfUsualBlank * rhythm.usualBlank, 0.6 * ink.ascent());
    return isTokenLike(after) ? std::max(inToken * ink.ascent(), byOthers) : byOthers;
}

/// What stands between two words if it is no blank: underscores, or nothing at all.
std::optional<QString> jointBetween(const Word& before, const Word& after, Columns gap, const LineInk& ink,
                                    const Rhythm& rhythm)
{
    const double underscoreWidth = rhythm.pitch.value_or(0.7 * ink.ascent());
    const double underscored = underscoredWidth(gap, ink);
    if (underscored > underscoreWidth / 2) {
        if (gap.width() - underscored >= 0.85 * underscoreWidth)
            return std::nullopt;
        const qsizetype wereRead = (before.text.endsWith(u'_') ? 1 : 0) + (after.text.startsWith(u'_') ? 1 : 0);
        return QString(std::max<qsizetype>(std::lround(underscored / underscoreWidth) - wereRead, 0), u'_');
    }
    if (isUnderscoreOfLink(gap, after, ink))
        return QString(u'_');
    return gap.width() < narrowestBlank(before, after, ink, rhythm) ? std::optional(QString()) : std::nullopt;
}

void append(Word& word, const QString& joint, const Word& rest)
{
    word.confidence = confidenceOf(std::array{word, rest});
    word.sureness = std::min(word.sureness, rest.sureness);
    word.text += joint + rest.text;
}

} // namespace

std::vector<Word> respaced(const std::vector<Word>& words, const LineInk& ink)
{
    // Only scripts that run from left to right are checked. The engine's right edges are too unsure to tell by.
    if (words.empty() || words.back().columns.left < words.front().columns.left)
        return words;
    const Rhythm rhythm = rhythmOf(words, ink);
    std::vector<Word> result{words.front()};
    result.front().columns.left = ink.columns.left;
    for (size_t index = 1; index < words.size(); ++index) {
        Word& last = result.back();
        const Word& next = words[index];
        const Columns gap = gapNear(words[index - 1], next, ink);
        if (const std::optional<QString> joint = jointBetween(words[index - 1], next, gap, ink, rhythm)) {
            append(last, *joint, next);
        } else {
            last.columns.right = gap.left;
            result.push_back(next);
            result.back().columns.left = gap.right;
        }
    }
    result.back().columns.right = ink.columns.right;
    return result;
}

} // namespace Dorravan
