#include "Dorravan/History/SearchQuery.h"

#include <algorithm>
#include <vector>

namespace Dorravan {
namespace {

/// Accents, and the points of Hebrew and Arabic. The marks of most other scripts are vowels, which tell words apart.
bool isDiacritic(QChar character)
{
    constexpr char16_t endOfArabic = 0x0700;
    return character.category() == QChar::Mark_NonSpacing
           && (character.unicode() < endOfArabic || character.script() == QChar::Script_Inherited);
}

/// What a character is searched as: "é" as "e", "ß" as "ss", an accent on its own as nothing.
QString plainSpelling(QChar character)
{
    // Unicode does not take a stroke off its letter.
    constexpr QStringView stroked = u"øłđħ";
    constexpr QStringView unstroked = u"oldh";
    const QChar small = character.toCaseFolded();
    if (const qsizetype index = stroked.indexOf(small); index >= 0)
        return unstroked[index];
    // A Korean syllable stays whole, or it would be found in every longer one that begins like it.
    if (small.script() == QChar::Script_Hangul)
        return small;
    QString spelling = QString(small).normalized(QString::NormalizationForm_D);
    return spelling.removeIf(isDiacritic).toUpper().toCaseFolded();
}

/// In the table: the spelling is no single code unit.
constexpr char16_t irregular = 0xFFFF;

/// `plainSpelling` of every code unit. A search goes over megabytes on each keystroke.
std::vector<char16_t> makeSpellingTable()
{
    std::vector<char16_t> table(irregular + 1);
    for (size_t unit = 0; unit < table.size(); ++unit) {
        const QChar character{char16_t(unit)};
        const bool isPlain = character.script() == QChar::Script_Han || character.script() == QChar::Script_Unknown;
        const QString spelling = isPlain ? character : plainSpelling(character);
        table[unit] = spelling.size() == 1 ? spelling.front().unicode() : irregular;
    }
    return table;
}

QString folded(const QString& text)
{
    static const std::vector<char16_t> table = makeSpellingTable();
    const QString composed = text.normalized(QString::NormalizationForm_C);

    QString result(composed.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (const QChar character : composed) {
        if (const char16_t unit = table[character.unicode()]; unit != irregular) {
            *out++ = unit;
            continue;
        }
        const QString spelling = plainSpelling(character);
        const qsizetype written = out - result.constData();
        result.resize(result.size() + spelling.size() - 1);
        out = std::ranges::copy(spelling, result.data() + written).out;
    }
    return result;
}

} // namespace

SearchQuery::SearchQuery(const QString& query)
    : words_(query.simplified().split(u' ', Qt::SkipEmptyParts))
{
    std::ranges::transform(words_, words_.begin(), folded);
}

bool SearchQuery::isFoundIn(std::initializer_list<QString> texts) const
{
    QStringList missing = words_;
    for (const QString& text : texts) {
        if (missing.isEmpty())
            break;
        missing.removeIf([searched = folded(text)](const QString& word) { return searched.contains(word); });
    }
    return missing.isEmpty();
}

} // namespace Dorravan
