/*
 * Gives a mark weight its name in the user's language.
 */
#include "Glimra/Common/MarkWeight.h"

#include <QCoreApplication>

namespace Glimra {

QString label(MarkWeight weight)
{
    // Indexed by the enum's value, so the order must match: `thick` is 2.
    constexpr std::array labels{QT_TRANSLATE_NOOP("MarkWeight", "Thin"), QT_TRANSLATE_NOOP("MarkWeight", "Medium"),
                                QT_TRANSLATE_NOOP("MarkWeight", "Thick")};
    return QCoreApplication::translate("MarkWeight", labels[size_t(weight)]);
}

} // namespace Glimra
