/*
 * Searches a text with one pattern for each kind of secret, then sifts the card and phone
 * candidates by their digits, because the patterns alone would take in many ordinary numbers. The
 * kinds are searched in order of precedence, and a range that overlaps an accepted one is dropped
 * whole. All ranges are UTF-16 offsets into the text that was passed in. The compiled patterns are
 * the only shared state, and they are not changed after their creation.
 */
#include "Dorravan/Text/SensitiveText.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Dorravan::SensitiveText {
namespace {

// The card and phone patterns repeat these limits as one digit plus 12 to 18 or 8 to 14 more, so
// change both together.
constexpr size_t shortestCard = 13;
constexpr size_t longestCard = 19;
constexpr size_t shortestPhone = 9;
constexpr size_t longestPhone = 15;

struct Patterns {
    static QRegularExpression unicode(const QString& pattern)
    {
        return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
    }

    // An address may have been read with blanks around its signs.
    QRegularExpression email = unicode(uR"([A-Za-z0-9._%+-]+\s?@\s?[A-Za-z0-9-]+(?:\s?\.\s?[A-Za-z0-9-]{2,})+)"_s);
    // Nothing ties an alternative to the start of a word, so a key is also found inside a longer
    // token. The least lengths keep out short words that happen to contain a prefix.
    QRegularExpression key = unicode(uR"([spr]k[-_][A-Za-z0-9_-]{16,})"
                                     uR"(|gh[pousr]_[A-Za-z0-9]{20,})"
                                     uR"(|xox[abprs]-[A-Za-z0-9-]{10,})"
                                     uR"(|AKIA[A-Z0-9]{12,})"
                                     uR"(|eyJ[A-Za-z0-9_-]{10,}\.[A-Za-z0-9_.-]{10,})"_s);
    QRegularExpression card = unicode(uR"(\d(?:[ -]?\d){12,18})"_s);
    QRegularExpression phone = unicode(uR"(\+?\(?\d(?:[ ().-]{0,2}\d){8,14})"_s);
    // Catches a date with a time behind it: "2024-05-17 12" has ten digits and two hyphens, and
    // would otherwise pass for a phone number.
    QRegularExpression date = unicode(uR"(^\d{4}[-.]\d{2}[-.]\d{2}\D)"_s);
    QRegularExpression digitGroup = unicode(uR"(\d+)"_s);
};

const Patterns& patterns()
{
    // Never destroyed: a reading may still be running while the process exits.
    static const auto* const shared = new Patterns;
    return *shared;
}

std::vector<TextRange> matches(const QRegularExpression& pattern, const QString& text)
{
    std::vector<TextRange> ranges;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        ranges.push_back({match.capturedStart(), match.capturedEnd()});
    return ranges;
}

QString piece(const QString& text, TextRange range)
{
    return text.sliced(range.start, range.length());
}

// Works on whole code points, since the Unicode patterns also match digits of other scripts, some
// of which take two UTF-16 units.
std::vector<int> digitsOf(const QString& text)
{
    std::vector<int> digits;
    for (const char32_t character : text.toUcs4()) {
        if (QChar::isDigit(character))
            digits.push_back(QChar::digitValue(character));
    }
    return digits;
}

// Every second digit is doubled, counted so that the last one never is; an even count therefore
// starts with a doubled digit. For 5 and 9, the 5 becomes 10, then 1, and 1 + 9 = 10 passes.
bool passesLuhnChecksum(const std::vector<int>& digits)
{
    int sum = 0;
    bool doubles = digits.size() % 2 == 0;
    for (const int digit : digits) {
        const int value = doubles ? 2 * digit : digit;
        sum += value > 9 ? value - 9 : value;
        doubles = !doubles;
    }
    return sum % 10 == 0;
}

bool isCardNumber(const QString& text)
{
    const std::vector<int> digits = digitsOf(text);
    // The length test must come first, as min and max need a digit. Sixteen zeros have the sum 0
    // and would pass the checksum, so numbers of one repeated digit are ruled out.
    return digits.size() >= shortestCard && digits.size() <= longestCard
           && std::ranges::min(digits) != std::ranges::max(digits) && passesLuhnChecksum(digits);
}

bool isPhoneNumber(const QString& text)
{
    const size_t count = digitsOf(text).size();
    if (count < shortestPhone || count > longestPhone || patterns().date.match(text).hasMatch())
        return false;
    // A bare run of digits is more often an amount or an order number, so some mark of a phone
    // number is required.
    return text.startsWith(u'+') || text.startsWith(u'0') || text.contains(u'(') || text.count(u'-') >= 2;
}

/// The card numbers that are made of whole groups of digits and begin inside the candidate.
std::vector<TextRange> cardsAmongGroups(const QString& text, TextRange candidate)
{
    const std::vector<TextRange> groups = matches(patterns().digitGroup, text);
    const auto isFollowed = [&](size_t index) {
        const qsizetype end = groups[index].end;
        return index + 1 < groups.size() && groups[index + 1].start == end + 1
               && (text[end] == u' ' || text[end] == u'-');
    };
    std::vector<TextRange> cards;
    for (size_t first = 0; first < groups.size(); ++first) {
        if (groups[first].start < candidate.start || groups[first].start >= candidate.end)
            continue;
        // Each group has at least one digit, so a run of more than 19 groups cannot be a card. The
        // check at the end of the body also stops the loop before it passes the last group.
        for (size_t last = first; last < first + longestCard; ++last) {
            if (const TextRange run{groups[first].start, groups[last].end}; isCardNumber(piece(text, run)))
                cards.push_back(run);
            if (!isFollowed(last))
                break;
        }
    }
    return cards;
}

std::vector<TextRange> cardNumbers(const QString& text)
{
    std::vector<TextRange> cards;
    // For four groups of four digits followed by "12/27", the candidate also takes in the 12 and
    // has 18 digits. If that fails, the runs of groups are tried, among them the first four alone.
    for (const TextRange& candidate : matches(patterns().card, text)) {
        // A candidate takes in the digits around a number, such as its expiry date, and then fails the checksum.
        const bool isWhole = isCardNumber(piece(text, candidate));
        for (const TextRange& card : isWhole ? std::vector{candidate} : cardsAmongGroups(text, candidate)) {
            // One run in ten passes by chance, and it must not push the true number aside.
            if (!cards.empty() && cards.back().overlaps(card))
                cards.back().end = std::max(cards.back().end, card.end);
            else
                cards.push_back(card);
        }
    }
    return cards;
}

std::vector<TextRange> phoneNumbers(const QString& text)
{
    std::vector<TextRange> phones = matches(patterns().phone, text);
    std::erase_if(phones, [&](const TextRange& range) { return !isPhoneNumber(piece(text, range)); });
    return phones;
}

} // namespace

std::vector<Match> find(const QString& text)
{
    std::vector<Match> accepted;
    const auto accept = [&](SensitiveKind kind, const std::vector<TextRange>& ranges) {
        for (const TextRange& range : ranges) {
            // The first 15 digits of a hyphenated 16-digit card also look like a phone number;
            // they are dropped here because the card was accepted before.
            if (std::ranges::none_of(accepted, [&](const Match& match) { return match.range.overlaps(range); }))
                accepted.push_back({kind, range});
        }
    };
    accept(SensitiveKind::email, matches(patterns().email, text));
    accept(SensitiveKind::key, matches(patterns().key, text));
    accept(SensitiveKind::card, cardNumbers(text));
    accept(SensitiveKind::phone, phoneNumbers(text));
    // Matches were gathered kind by kind, so their order in the text has to be restored.
    std::ranges::sort(accepted, {}, [](const Match& match) { return match.range.start; });
    return accepted;
}

} // namespace Dorravan::SensitiveText
