/*
 * Judges the words that the engine read in one line: picks between two readings of it, and drops
 * what was more likely drawn than written. Both jobs weigh the joined text and its mean
 * confidence, and the choice also asks SensitiveText whether a reading holds a secret. No state is
 * kept between calls. Words are expected from left to right, with columns measured on the same
 * scale as the line's ink.
 */
#include "Dorravan/Text/Recognition/WordChoice.h"

#include "Dorravan/Text/SensitiveText.h"

#include <QStringList>

#include <algorithm>

namespace Dorravan {
namespace {

/// One wrong letter can hide a secret from the patterns, while wrong letters hardly ever make one up.
std::pair<bool, double> meritOf(std::span<const Word> words)
{
    // Pairs compare their first member first: a reading with a find at confidence 70 beats one
    // without at 99. Confidence decides only between equal flags.
    return {!SensitiveText::find(textOf(words)).empty(), confidenceOf(words)};
}

bool hasLetterOrDigit(const QString& text)
{
    return std::ranges::any_of(text, [](QChar character) { return character.isLetterOrNumber(); });
}

bool isIcon(const Word& word, const LineInk& ink)
{
    constexpr qsizetype longestReading = 3;
    constexpr double narrowest = 0.65;
    constexpr double widest = 1.7;
    constexpr double sure = 80;
    const auto blots = std::ranges::count_if(ink.blots, [&](const Columns& blot) {
        return blot.middle() > word.columns.left && blot.middle() < word.columns.right;
    });
    const bool looksLikeIcon =
        std::ranges::all_of(word.text, [](QChar sign) { return QStringView(u"@&%®™").contains(sign); });
    if (word.text == u'|')
        return true;
    // With an ascent of 20, a word 13 to 34 wide over a single blot counts as an icon, if its text
    // is short and either consists of icon-like signs or has a sureness below 80.
    return word.text.size() <= longestReading && blots == 1 && word.columns.width() >= narrowest * ink.ascent()
           && word.columns.width() <= widest * ink.ascent() && (looksLikeIcon || word.sureness < sure);
}

bool isNoise(const std::vector<Word>& words, const LineInk& ink)
{
    constexpr int tallestBracket = 32;
    constexpr qsizetype longestShortText = 4;
    constexpr double leastSureness = 65;
    constexpr double leastConfidence = 93;
    const QString text = textOf(words);
    const bool mayBeBars =
        std::ranges::all_of(text, [](QChar character) { return QStringView(u"ilI ").contains(character); });
    if ((mayBeBars || !hasLetterOrDigit(text)) && (ink.bottom - ink.top > tallestBracket || text.contains(u'|')))
        return true;
    const bool isNumber = std::ranges::all_of(text, [](QChar character) { return character.isDigit(); });
    // One sure word is enough to keep a short text. Longer texts and plain numbers must reach the
    // stricter mean below. The maximum needs at least one word, which dropSymbols ensures.
    if (text.size() <= longestShortText && !isNumber)
        return std::ranges::max(words, {}, &Word::sureness).sureness < leastSureness;
    return confidenceOf(words) < leastConfidence;
}

} // namespace

QString textOf(std::span<const Word> words)
{
    QStringList texts;
    for (const Word& word : words)
        texts << word.text;
    return texts.join(u' ');
}

double confidenceOf(std::span<const Word> words)
{
    double sum = 0;
    qsizetype length = 0;
    for (const Word& word : words) {
        sum += word.confidence * double(word.text.size());
        length += word.text.size();
    }
    return length > 0 ? sum / double(length) : 0;
}

std::vector<Word> bestOfBoth(const std::vector<Word>& first, const std::vector<Word>& second)
{
    std::vector<Word> best;
    std::span<const Word> a = first;
    std::span<const Word> b = second;
    while (!a.empty() || !b.empty()) {
        size_t fromA = std::min<size_t>(a.size(), 1);
        size_t fromB = std::min<size_t>(b.size(), 1);
        // Advances the side that lies further left until both next words start in the same column:
        // starts at 0, 30, 50 against 0, 50 give a piece of two words and a piece of one.
        while (fromA < a.size() && fromB < b.size() && a[fromA].columns.left != b[fromB].columns.left)
            ++(a[fromA].columns.left < b[fromB].columns.left ? fromA : fromB);
        // Without another common start the rest is one piece, which also ends the loop when one
        // side is empty.
        if (fromA == a.size() || fromB == b.size()) {
            fromA = a.size();
            fromB = b.size();
        }
        const bool prefersSecond = meritOf(b.first(fromB)) > meritOf(a.first(fromA));
        std::ranges::copy(prefersSecond ? b.first(fromB) : a.first(fromA), std::back_inserter(best));
        a = a.subspan(fromA);
        b = b.subspan(fromB);
    }
    return best;
}

void dropSymbols(std::vector<Word>& words, const LineInk& ink)
{
    // Icons go before the noise check, so that they do not weigh in it.
    words.erase(words.begin(), std::ranges::find_if_not(words, [&](const Word& word) { return isIcon(word, ink); }));
    if (!words.empty() && words.back().text != u'&' && words.back().text != u'%' && isIcon(words.back(), ink))
        words.pop_back();
    if (!words.empty() && isNoise(words, ink))
        words.clear();
}

} // namespace Dorravan
