/*
 * Fills, searches and compares history records; the constructor and later size changes share one
 * rounding step, so equality compares whole numbers.
 */
#include "Dorravan/History/HistoryItem.h"

#include "Fennimor/Geometry/Rounding.h"
#include "Fennimor/Text/Equivalence.h"

namespace Dorravan {

HistoryItem::HistoryItem(QUuid id, QDateTime date, QString title, std::optional<QString> app, QString text,
                         Fennimor::Size size)
    : id(id)
    , date(std::move(date))
    , title(std::move(title))
    , app(std::move(app))
    , text(std::move(text))
{
    // `version` and `isRead` stay empty here; a caller that needs them sets them afterwards.
    setSize(size);
}

void HistoryItem::setSize(Fennimor::Size size)
{
    width = Fennimor::saturatingRound<qint64>(size.width);
    height = Fennimor::saturatingRound<qint64>(size.height);
}

bool HistoryItem::matches(const SearchQuery& query) const
{
    // A missing app is searched as an empty string.
    return query.isFoundIn({title, app.value_or(QString()), text});
}

bool HistoryItem::operator==(const HistoryItem& other) const
{
    using Fennimor::isSameText;
    // Texts are compared only when both exist; otherwise the optionals are equal only if both are
    // empty, so no app differs from an app named "".
    const bool isSameApp = app && other.app ? isSameText(*app, *other.app) : app == other.app;
    return id == other.id && date == other.date && isSameText(title, other.title) && isSameApp
           && isSameText(text, other.text) && width == other.width && height == other.height && version == other.version
           && isRead == other.isRead;
}

} // namespace Dorravan
