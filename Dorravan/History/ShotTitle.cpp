/*
 * Tries the candidates in a fixed order, takes the first that is not blank once trimmed, and cuts
 * it to length; there is no title only when all of them are blank.
 */
#include "Dorravan/History/ShotTitle.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace Dorravan::ShotTitle {
namespace {

QString firstReadableLine(const QString& text)
{
    constexpr int leastLetters = 3;
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        // Composed, so that a syllable spelt as several code points counts once.
        const QList<uint> characters = line.toString().normalized(QString::NormalizationForm_C).toUcs4();
        // Digits and punctuation do not count: "12:45 PM" has two letters and is passed over.
        if (std::ranges::count_if(characters, [](char32_t code) { return QChar::isLetter(code); }) >= leastLetters)
            return line.toString();
    }
    return {};
}

QString shortened(const QString& title)
{
    constexpr int mostCharacters = 80;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, title);
    // Counts graphemes, so the cut never parts a letter from its accent; a title that ends within
    // the limit comes back whole.
    for (int count = 0; count < mostCharacters; ++count) {
        if (characters.toNextBoundary() < 0)
            return title;
    }
    return title.left(characters.position());
}

} // namespace

std::optional<QString> make(const std::optional<QString>& window, const std::optional<QString>& app,
                            const QString& text, bool hasCovers)
{
    const QString none;
    for (const QString& candidate :
         {hasCovers ? none : window.value_or(none), firstReadableLine(text), app.value_or(none)}) {
        if (const QString title = candidate.trimmed(); !title.isEmpty())
            return shortened(title);
    }
    return std::nullopt;
}

} // namespace Dorravan::ShotTitle
