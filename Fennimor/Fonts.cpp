/*
 * Picks each font family by asking the font database whether the preferred one is installed.
 */
#include "Fennimor/Fonts.h"

#include <QFontDatabase>

using namespace Qt::StringLiterals;

namespace Fennimor::Fonts {
namespace {

QString installedOr(const QString& family, QFontDatabase::SystemFont fallback)
{
    return QFontDatabase::hasFamily(family) ? family : QFontDatabase::systemFont(fallback).family();
}

} // namespace

QString systemFamily()
{
    // Filled on the first call, so a font installed later is not noticed.
    static const QString family = installedOr(u"Inter"_s, QFontDatabase::GeneralFont);
    return family;
}

QString monospacedFamily()
{
    static const QString family = installedOr(u"JetBrains Mono"_s, QFontDatabase::FixedFont);
    return family;
}

} // namespace Fennimor::Fonts
