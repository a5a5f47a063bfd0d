/*
 * Settles which language the library speaks for a locale, and fits the locale for dates to it.
 * pelkoStringsLanguage compares the locale with the program's translations; pelkoFormattingLocale
 * joins the result to a region and an hour cycle. The program's PelkoBundle is shared state,
 * copied in and out under a mutex.
 */
#include "PelkoDesign/Locale/PelkoLocale.h"

#include "PelkoDesign/Locale/PelkoIcu.h"

#include <unicode/dtptngen.h>
#include <unicode/localebuilder.h>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

std::mutex mainBundleMutex;
PelkoBundle mainBundle;

// "de_CH" gives "de"; the fallback serves identifiers that name no language.
QString languageOf(const PelkoLocale& locale, const QString& fallback)
{
    const QString language = QString::fromLatin1(PelkoIcu::toIcu(locale).getLanguage());
    return language.isEmpty() ? fallback : language;
}

std::string chosenHourCycle(const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    return locale.getUnicodeKeywordValue<std::string>("hc", status);
}

std::string hourCycle(const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return {};
    // The names stand in the order of ICU's hour cycle enum, so its value 2 gives "h23".
    return std::array{"h11", "h12", "h23", "h24"}.at(patterns->getDefaultHourCycle(status));
}

PelkoLocale rebuilt(const icu::Locale& base, const QString& language, const std::string& cycle)
{
    UErrorCode status = U_ZERO_ERROR;
    // The script belongs to the old language and has to go: "zh_Hant_TW" put into English would
    // otherwise become "en-Hant-TW".
    const icu::Locale locale = icu::LocaleBuilder()
                                   .setLocale(base)
                                   .setLanguage(language.toStdString())
                                   .setScript("")
                                   .setUnicodeLocaleKeyword("hc", cycle)
                                   .build(status);
    const auto tag = locale.toLanguageTag<std::string>(status);
    return {U_SUCCESS(status) ? QString::fromStdString(tag) : language};
}

} // namespace

icu::Locale PelkoIcu::toIcu(const PelkoLocale& locale)
{
    return icu::Locale::createCanonical(locale.identifier.toLatin1().constData());
}

PelkoLocale PelkoLocale::from(const QLocale& locale)
{
    // The C locale is what a session without a language has, not a wish for numbers without grouping.
    return {locale.language() == QLocale::C ? u"en_US"_s : locale.name()};
}

PelkoLocale PelkoLocale::current()
{
    return from(QLocale());
}

PelkoBundle PelkoBundle::main()
{
    const std::scoped_lock lock(mainBundleMutex);
    return mainBundle;
}

void PelkoBundle::setMain(PelkoBundle bundle)
{
    const std::scoped_lock lock(mainBundleMutex);
    mainBundle = std::move(bundle);
}

QString pelkoStringsLanguage(const PelkoLocale& locale, const PelkoBundle& bundle)
{
    QString code = languageOf(locale, u"en"_s);
    QStringList offered;
    for (const QString& entry : bundle.localizations) {
        // "Base" must not count as a language. If it is the sole entry, the list stays empty and
        // the locale keeps its own language.
        if (entry != u"Base")
            offered << languageOf({entry}, entry);
    }
    // With "de" and "fr" on offer and "fr" preferred, "de_CH" gives "de" here, while "es_MX" falls
    // through to "fr".
    if (offered.isEmpty() || offered.contains(code))
        return code;
    const QString preferred = bundle.preferredLocalizations.value(0, u"en"_s);
    return languageOf({preferred}, preferred);
}

PelkoLocale pelkoFormattingLocale(const PelkoLocale& locale, const PelkoBundle& bundle)
{
    const QString language = pelkoStringsLanguage(locale, bundle);
    const icu::Locale given = PelkoIcu::toIcu(locale);
    // A locale without a region borrows the user's, but its own hour cycle wins. For a user in
    // "de_CH", "en-u-hc-h23" becomes "en-CH-u-hc-h23" if the program offers English.
    if (*given.getCountry() == '\0') {
        const icu::Locale current = PelkoIcu::toIcu(PelkoLocale::current());
        const std::string chosen = chosenHourCycle(given);
        return rebuilt(current, language, chosen.empty() ? hourCycle(current) : chosen);
    }
    if (language == QLatin1StringView(given.getLanguage()))
        return locale;
    // The hour cycle is read before the language changes and is written out, as the new language
    // could bring another default.
    return rebuilt(given, language, hourCycle(given));
}
