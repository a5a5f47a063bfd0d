/*
 * Checks which language the texts come in, how they are looked up and filled, and how dates follow
 * locale, time zone and daylight saving. Most tests are tables of inputs and expected results
 * passed straight to the library's functions. Two tests change state that the whole process
 * shares, the main bundle and Qt's default locale, and restore it with a guard. The test without
 * tables runs in a process of its own, because it removes a resource that the other tests need.
 */
#include "PelkoDesign/Foundation/PelkoMeasure.h"
#include "PelkoDesign/Locale/PelkoFormats.h"
#include "PelkoDesign/Locale/PelkoStrings.h"
#include "tests/PelkoDesign/Support/PelkoTesting.h"

#include <QFile>
#include <QScopeGuard>
#include <QXmlStreamReader>

using namespace Testing;

// Outside the namespace below, where the library defines it.
static void removeTheTables()
{
    Q_CLEANUP_RESOURCE(PelkoStrings);
}

namespace {

const PelkoCalendar berlin{.timeZone = u"Europe/Berlin"_s};

// Reads the text of each `source` element, which serves as the key. If the table cannot be opened,
// a failure is recorded and the list is empty.
QStringList keysOfTheEnglishTable()
{
    QFile table(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../PelkoDesign/Locale/PelkoDesign_en.ts"));
    EXPECT_TRUE(table.open(QFile::ReadOnly));
    QStringList keys;
    // The reader is also at its end after an error, so a damaged table cannot keep the loop
    // running.
    for (QXmlStreamReader reader(&table); !reader.atEnd();) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"source")
            keys << reader.readElementText();
    }
    return keys;
}

TEST(Strings, SpeakTheLocalesLanguageOnlyIfTheProgramDoes)
{
    const struct {
        QString locale;
        // A bundle that names no language, or just Base, lets the locale decide. Otherwise a
        // language missing from its first list is replaced by way of the second: de-AT there
        // selects de, and an empty second list leads to en.
        PelkoBundle bundle;
        QString language;
    } cases[] = {
        {u""_s, {}, u"en"_s},
        {u"ja_JP"_s, {}, u"ja"_s},
        {u"ja_JP"_s, {{u"Base"_s}, {u"de"_s}}, u"ja"_s},
        {u"fr_CA"_s, {{u"en"_s, u"fr-CA"_s}, {u"en"_s}}, u"fr"_s},
        {u"ja_JP"_s, {{u"en"_s, u"de"_s}, {u"de-AT"_s}}, u"de"_s},
        {u"ja_JP"_s, {{u"en"_s, u"de"_s}, {}}, u"en"_s},
    };
    for (const auto& [locale, bundle, language] : cases)
        EXPECT_EQ(pelkoStringsLanguage({locale}, bundle), language) << locale.toStdString();

    PelkoBundle::setMain({{u"he"_s}, {u"he"_s}});
    // Other tests rely on the default bundle, so it is put back however this test ends.
    const auto restore = qScopeGuard([] { PelkoBundle::setMain({}); });
    EXPECT_EQ(pelkoLocalizedString(u"not known"_s, {u"ja_JP"_s}), u"לא ידוע"_s);
}

TEST(Strings, ShowTheKeyWhereThereIsNoTranslation)
{
    EXPECT_EQ(pelkoLocalizedString(u"not known"_s, {u"zh_CN"_s}), u"not known"_s);
    // The place in the text is filled even when the key itself has to serve as the text.
    EXPECT_EQ(pelkoLocalizedString(u"no such %@"_s, {u"he_IL"_s}, {u"key"_s}), u"no such key"_s);
}

// A program that was installed without the library's tables still runs, in English. This needs a process in which
// no table has been read yet.
TEST(Strings, ShowTheKeyWhenTheTablesAreMissing)
{
    // In this style the child process runs the test program anew instead of going on from a copy
    // of this process, so no table has been read in it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto lookUpWithoutTables = [] {
        // Must come before the first lookup.
        removeTheTables();
        const PelkoLocale hebrew{u"he_IL"_s};
        const bool isKey =
            pelkoLocalizedString(u"not known"_s, hebrew) == u"not known"_s
            && pelkoLocalizedString(u"about %@"_s, hebrew, {u"3 m"_s}) == u"about 3 m"_s
            && PelkoMeasure(1, {0, 3}, u"m"_s).spokenScale(2, hebrew) == u"1 m, scale 0 to 3 m, even pace 2 m"_s;
        // Ends the process at once, without running static destructors, and passes the result on
        // as the exit code.
        std::_Exit(isKey ? 0 : 1);
    };
    // The pattern matches empty output only, so a warning about the missing tables fails the test
    // too.
    EXPECT_EXIT(lookUpWithoutTables(), testing::ExitedWithCode(0), "^$");
}

TEST(Strings, AreAllInHebrewWithTheirPlaces)
{
    const QStringList keys = keysOfTheEnglishTable();
    // Without this check an empty list would pass, because the loop would never run.
    ASSERT_FALSE(keys.isEmpty());
    for (const QString& key : keys) {
        const QString hebrew = pelkoLocalizedString(key, {u"he"_s});
        EXPECT_TRUE(containsRightToLeftScript(hebrew)) << key.toStdString();
        // A translation that loses a place would drop the text meant to fill it.
        EXPECT_EQ(hebrew.count(u"%@"), key.count(u"%@")) << key.toStdString();
    }
}

TEST(Strings, AreIsolatedByTheScriptOfTheirContext)
{
    // Holds the first and last codes of three ranges that count as right to left, with one code
    // from inside the first range; the next loop takes codes outside them, among them the direct
    // neighbours.
    for (const char16_t code : {0x0590, 0x0627, 0x08FF, 0xFB1D, 0xFDFF, 0xFE70, 0xFEFC})
        EXPECT_TRUE(containsRightToLeftScript(u"a"_s + QChar(code))) << int(code);
    for (const char16_t code : {0x058F, 0x0900, 0xFB1C, 0xFE00, 0xFEFD, 0xFEFF})
        EXPECT_FALSE(containsRightToLeftScript(u"a"_s + QChar(code))) << int(code);

    // 0x2066 and 0x2067 open an isolate that runs left to right or right to left, and 0x2069
    // closes it. They are added only when the context contains right-to-left script; with "kg" or
    // no context at all the text stays as it is.
    EXPECT_EQ(isolatedAsLeftToRight(u"12"_s, u"מ"_s), QChar(0x2066) + u"12"_s + QChar(0x2069));
    EXPECT_EQ(isolatedAsRightToLeft(u"12"_s, u"מ"_s), QChar(0x2067) + u"12"_s + QChar(0x2069));
    EXPECT_EQ(isolatedAsRightToLeft(u"מ"_s, u"kg"_s), u"מ"_s);
    EXPECT_EQ(isolatedAsLeftToRight(u"מ"_s, std::nullopt), u"מ"_s);
}

TEST(FormattingLocale, KeepsRegionAndHourCycleInTheLanguageOfTheStrings)
{
    // The default locale fills the gaps: "en" names no region, so it gets CH and the 24-hour
    // clock. An hour cycle that is given, as in "en-u-hc-h12", is kept.
    QLocale::setDefault(QLocale(u"de_CH"_s));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    const PelkoBundle bundle{{u"en"_s, u"de"_s}, {u"en"_s}};

    // A locale already in the language of the strings and with a region, such as de_DE, comes back
    // unchanged. For others the language becomes en, while region and hour cycle follow the given
    // locale.
    const std::pair<QString, QString> cases[] = {
        {u"de_DE"_s, u"de_DE"_s},
        {u"en"_s, u"en-CH-u-hc-h23"_s},
        {u"en-u-hc-h12"_s, u"en-CH-u-hc-h12"_s},
        {u"zh_Hant_TW"_s, u"en-TW-u-hc-h12"_s},
        {u"ja_JP"_s, u"en-JP-u-hc-h23"_s},
        {u"ja-JP-u-hc-h12"_s, u"en-JP-u-hc-h12"_s},
    };
    for (const auto& [given, built] : cases)
        EXPECT_EQ(pelkoFormattingLocale({given}, bundle).identifier, built);

    const PelkoDate evening = dateOf("2026-06-17T19:05:00Z");
    EXPECT_EQ(pelkoDateText(evening, PelkoDateFields::time, {u"en-US-u-hc-h23"_s}, berlin), u"21:05"_s);
    // simplified() turns any special space before PM into a plain one.
    EXPECT_EQ(pelkoDateText(evening, PelkoDateFields::time, {u"en_US"_s}, berlin).simplified(), u"9:05 PM"_s);
}

TEST(Calendar, IsRightAcrossDaylightSaving)
{
    // The hour from 2 to 3 happens twice on this night. Only the offset tells the two apart, and
    // each must keep its own start.
    EXPECT_EQ(berlin.startOfHour(dateOf("2026-10-25T02:30:00+02:00")), dateOf("2026-10-25T02:00:00+02:00"));
    EXPECT_EQ(berlin.startOfHour(dateOf("2026-10-25T02:30:00+01:00")), dateOf("2026-10-25T02:00:00+01:00"));
    EXPECT_EQ(berlin.startOfDay(dateOf("2026-10-25T23:30:00+01:00")), dateOf("2026-10-25T00:00:00+02:00"));
    // This day has 25 hours, so these two times are 24 hours and 59 minutes apart and still on the
    // same day.
    EXPECT_TRUE(berlin.isSameDay(dateOf("2026-10-25T00:00:00+02:00"), dateOf("2026-10-25T23:59:00+01:00")));

    // Here the day has no midnight.
    const PelkoCalendar santiago{.timeZone = u"America/Santiago"_s};
    EXPECT_EQ(santiago.startOfDay(dateOf("2019-09-08T12:00:00-03:00")), dateOf("2019-09-08T01:00:00-03:00"));
}

TEST(Calendar, HasNoAnswerForImpossibleDates)
{
    for (const double seconds : {notANumber, infinity, -1e300}) {
        const PelkoDate date{PelkoSeconds(seconds)};
        EXPECT_FALSE(berlin.startOfDay(date));
        // A date without a day is not even on the same day as itself.
        EXPECT_FALSE(berlin.isSameDay(date, date));
        EXPECT_EQ(pelkoDateText(date, PelkoDateFields::time, {u"en"_s}), QString());
    }
}

} // namespace
