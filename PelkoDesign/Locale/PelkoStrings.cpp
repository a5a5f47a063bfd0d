/*
 * Finds the library's texts and joins them with arguments, units and direction marks. A lookup
 * uses the table of the language that pelkoStringsLanguage names, or the English one if that is
 * empty; a text absent from the chosen table shows as its key. Tables are loaded on first use and
 * kept, shared by all threads.
 */
#include "PelkoDesign/Locale/PelkoStrings.h"

#include <QTranslator>

#include <map>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

constexpr QChar leftToRightIsolate(0x2066);
constexpr QChar rightToLeftIsolate(0x2067);
constexpr QChar firstStrongIsolate(0x2068);
constexpr QChar popIsolate(0x2069);

/// Empty when the library has no table for the language. The tables are not installed in the application, because
/// two widgets of one program may speak different languages.
const QTranslator& tableFor(const QString& language)
{
    static std::mutex mutex;
    static std::map<QString, QTranslator> tables;

    const std::scoped_lock lock(mutex);
    // The reference handed out stays valid after the lock is released, because a map does not move
    // its entries and none is removed. A failed load keeps its empty entry, so the file is not
    // sought again.
    const auto [entry, isNew] = tables.try_emplace(language);
    // Without delimiters to cut the name at, no other file can be taken for a missing one.
    if (isNew)
        std::ignore = entry->second.load(u"PelkoDesign_"_s + language, u":/PelkoDesign"_s, u""_s);
    return entry->second;
}

QString isolatedWith(QChar opening, const QString& text, const std::optional<QString>& context)
{
    // An isolate left open would run to the end of the paragraph, so each opening character is
    // paired with a pop.
    return context && containsRightToLeftScript(*context) ? opening + text + popIsolate : text;
}

} // namespace

QString pelkoLocalizedString(const QString& key, const PelkoLocale& locale)
{
    const QTranslator& own = tableFor(pelkoStringsLanguage(locale));
    const QTranslator& table = own.isEmpty() ? tableFor(u"en"_s) : own;
    const QString translation = table.translate("PelkoDesign", key.toUtf8().constData());
    return translation.isEmpty() ? key : translation;
}

QString pelkoLocalizedString(const QString& key, const PelkoLocale& locale, const QStringList& arguments)
{
    // Splitting comes before filling, so a "%@" inside an argument stays plain text. "%@ of %@"
    // with 3 and 5 gives the pieces "", " of " and "", and so "3 of 5". A missing argument is
    // filled in as nothing, and a surplus one is ignored.
    const QStringList pieces = pelkoLocalizedString(key, locale).split(u"%@"_s);
    QString text = pieces.first();
    for (qsizetype index = 1; index < pieces.size(); ++index)
        text += arguments.value(index - 1) + pieces[index];
    return text;
}

bool containsRightToLeftScript(QStringView text)
{
    return std::ranges::any_of(text, [](QChar character) {
        const char16_t code = character.unicode();
        // The last range stops short of U+FEFF, the byte order mark, which is no letter.
        return (code >= 0x0590 && code <= 0x08FF) || (code >= 0xFB1D && code <= 0xFDFF)
               || (code >= 0xFE70 && code <= 0xFEFC);
    });
}

QString isolatedAsRightToLeft(const QString& text, const std::optional<QString>& context)
{
    return isolatedWith(rightToLeftIsolate, text, context);
}

QString isolatedAsLeftToRight(const QString& text, const std::optional<QString>& context)
{
    return isolatedWith(leftToRightIsolate, text, context);
}

QString isolated(const QString& text)
{
    return firstStrongIsolate + text + popIsolate;
}

QString pelkoWithUnit(const QString& number, const std::optional<QString>& unit)
{
    return unit ? number + u' ' + *unit : number;
}
