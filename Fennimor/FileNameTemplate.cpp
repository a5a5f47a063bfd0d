/*
 * Turns a name template into a file name and finds a free path for it. `render` fills the tokens
 * from a table built out of the context and then passes the whole text through `sanitize`, so an
 * app name is cleaned just as the template's own characters are. `uniqueFileURL` is a separate
 * step that takes its base name as given, so the name has to be sanitised before. Nothing is kept
 * between calls.
 */
#include "Fennimor/FileNameTemplate.h"

#include "Fennimor/UuidText.h"

#include <QHash>
#include <QTextBoundaryFinder>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace Fennimor::FileNameTemplate {
namespace {

QHash<QString, QString> tokenValues(const Context& context)
{
    const QDateTime local = context.date.toTimeZone(context.timeZone);
    // An invalid date gives zeros of full width, so `{date}` becomes 0000-00-00.
    const auto widened = [&](int number, int width) {
        return QString::number(local.isValid() ? number : 0).rightJustified(width, u'0');
    };
    const QString year = widened(local.date().year(), 4);
    const QString month = widened(local.date().month(), 2);
    const QString day = widened(local.date().day(), 2);
    const QString hour = widened(local.time().hour(), 2);
    const QString minute = widened(local.time().minute(), 2);
    const QString second = widened(local.time().second(), 2);
    // The time is joined with dots because `sanitize` would turn colons into dashes.
    return {
        {u"{date}"_s, u"%1-%2-%3"_s.arg(year, month, day)},
        {u"{time}"_s, u"%1.%2.%3"_s.arg(hour, minute, second)},
        {u"{yyyy}"_s, year},
        {u"{yy}"_s, year.right(2)},
        {u"{MM}"_s, month},
        {u"{dd}"_s, day},
        {u"{HH}"_s, hour},
        {u"{mm}"_s, minute},
        {u"{ss}"_s, second},
        {u"{w}"_s, QString::number(context.width)},
        {u"{h}"_s, QString::number(context.height)},
        {u"{app}"_s, context.appName.value_or(QString())},
        {u"{n}"_s, QString::number(context.counter)},
    };
}

// Control and format characters become a blank instead of vanishing, so that words parted by a
// line break stay apart.
char32_t harmless(char32_t character)
{
    if (character == U'/' || character == U':')
        return U'-';
    const QChar::Category category = QChar::category(character);
    return category == QChar::Other_Control || category == QChar::Other_Format ? U' ' : character;
}

// Cuts between graphemes, so that a letter keeps its accents and a surrogate pair is not split.
// Text with fewer graphemes than `count` comes back whole.
QString firstGraphemes(const QString& text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int index = 0; index < count; ++index) {
        if (finder.toNextBoundary() < 0)
            return text;
    }
    return text.left(finder.position());
}

} // namespace

QString render(QStringView nameTemplate, const Context& context)
{
    const QHash<QString, QString> values = tokenValues(context);
    QString name;
    QStringView rest = nameTemplate;
    // Only the rest of the template is searched, not the values put in, so an app called "{n}"
    // keeps its name.
    for (qsizetype open = rest.indexOf(u'{'); open >= 0; open = rest.indexOf(u'{')) {
        const qsizetype close = rest.indexOf(u'}', open);
        // An opening brace that is never closed is plain text; the append after the loop adds it.
        if (close < 0)
            break;
        // A token runs from the first opening brace to the next closing one. In "a{b{n}" that is
        // "{b{n}", which is unknown and stays as written, so the inner `{n}` is not filled in.
        const QString token = rest.sliced(open, close + 1 - open).toString();
        name.append(rest.first(open)).append(values.value(token, token));
        rest = rest.sliced(close + 1);
    }
    return sanitize(name.append(rest));
}

QString sanitize(QStringView name)
{
    constexpr int longestName = 200;
    QString safe;
    for (const char32_t original : name.toUcs4()) {
        // Characters are replaced before the tests below, so that a leading line break counts as a
        // blank. ". /tmp" loses its dot and blank and becomes "-tmp".
        const char32_t character = harmless(original);
        // Dots and blanks go together: removing either could uncover the other.
        const bool wouldLead = safe.isEmpty() && (character == U'.' || QChar::isSpace(character));
        const bool repeatsBlank = character == U' ' && safe.endsWith(u' ');
        if (!wouldLead && !repeatsBlank)
            safe.append(QChar::fromUcs4(character));
    }
    // Trimming comes after the cut, which may itself leave a blank at the end.
    safe = firstGraphemes(safe, longestName).trimmed();
    return safe.isEmpty() ? u"Screenshot"_s : safe;
}

QString uniqueFileURL(const QString& directory, const QString& baseName, const QString& pathExtension,
                      const std::function<bool(const QString& path)>& fileExists)
{
    constexpr int highestNumber = 10'000;
    const QString stem = (directory.endsWith(u'/') ? directory : directory + u'/') + baseName;
    const QString ending = pathExtension.isEmpty() ? QString() : u'.' + pathExtension;
    for (int number = 1; number <= highestNumber; ++number) {
        // The first try has no number: "a.png", then "a (2).png", up to "a (10000).png".
        QString path = stem + (number == 1 ? QString() : u" (%1)"_s.arg(number)) + ending;
        if (!fileExists(path))
            return path;
    }
    // The random name is returned without asking `fileExists`, so the search ends even if that
    // reports every path as taken.
    return stem + u' ' + uuidText(QUuid::createUuid()) + ending;
}

} // namespace Fennimor::FileNameTemplate
