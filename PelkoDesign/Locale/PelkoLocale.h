#pragma once

#include <QLocale>
#include <QStringList>

/// A language, a region and the user's choices within them, named as in "de_CH", "en" or "en-US-u-hc-h23".
/// Unlike a QLocale it can lack a region and can carry an hour cycle.
struct PelkoLocale {
    QString identifier;

    static PelkoLocale from(const QLocale& locale);
    /// The user's own.
    static PelkoLocale current();

    bool operator==(const PelkoLocale&) const = default;
};

/// The languages of the program that embeds the library.
struct PelkoBundle {
    /// Those that the program is translated into. With none, the library speaks the language of each locale.
    QStringList localizations;
    /// Those that the program shows, best first.
    QStringList preferredLocalizations;

    static PelkoBundle main();
    /// Call it at the start, so that the library never speaks a language that the rest of the program does not.
    static void setMain(PelkoBundle bundle);
};

/// The code of the language in which the library's strings are shown for a locale.
QString pelkoStringsLanguage(const PelkoLocale& locale, const PelkoBundle& bundle = PelkoBundle::main());

/// The locale for dates and times: the region and hour cycle of `locale`, in the language of the library's strings.
PelkoLocale pelkoFormattingLocale(const PelkoLocale& locale, const PelkoBundle& bundle = PelkoBundle::main());
