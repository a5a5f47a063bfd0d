#pragma once

#include "PelkoDesign/Locale/PelkoLocale.h"

#include <optional>

/// The library's translation of `key`, or the key itself. Keys are English texts; each is listed in the `.ts` files
/// of this folder.
QString pelkoLocalizedString(const QString& key, const PelkoLocale& locale);

/// The same with its "%@" places filled, in order. What is filled in is never read as a format itself.
QString pelkoLocalizedString(const QString& key, const PelkoLocale& locale, const QStringList& arguments);

bool containsRightToLeftScript(QStringView text);

/// `text` between bidirectional isolates when `context`, usually its unit, holds right-to-left script.
QString isolatedAsRightToLeft(const QString& text, const std::optional<QString>& context);
QString isolatedAsLeftToRight(const QString& text, const std::optional<QString>& context);

/// `text` between isolates that let it take the direction of its own first letter.
QString isolated(const QString& text);

/// The number, a blank and the unit; the number alone when there is no unit.
QString pelkoWithUnit(const QString& number, const std::optional<QString>& unit);
