#include "Glimra/Shell/Translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

// Qt takes the writing direction from this entry of the tables. Qt's own tables have it too, but they may be missing.
[[maybe_unused]] constexpr auto direction = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

} // namespace

void installTranslations()
{
    // English has its own table, for its plural forms.
    auto* own = new QTranslator(qApp);
    if (own->load(QLocale(), u"Glimra"_s, u"_"_s, u":/i18n"_s) || own->load(u":/i18n/Glimra_en"_s))
        QApplication::installTranslator(own);

    auto* qt = new QTranslator(qApp);
    if (qt->load(QLocale(), u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qt);
}

} // namespace Glimra
