#include "Dorravan/History/HistoryItem.h"

#include "Fennimor/Geometry/Rounding.h"

namespace Dorravan {
namespace {

bool isEquivalent(const QString& a, const QString& b)
{
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

bool isEquivalent(const std::optional<QString>& a, const std::optional<QString>& b)
{
    return a && b ? isEquivalent(*a, *b) : a == b;
}

} // namespace

HistoryItem::HistoryItem(QUuid id, QDateTime date, QString title, std::optional<QString> app, QString text,
                         Fennimor::Size size)
    : id(id)
    , date(std::move(date))
    , title(std::move(title))
    , app(std::move(app))
    , text(std::move(text))
{
    setSize(size);
}

void HistoryItem::setSize(Fennimor::Size size)
{
    width = Fennimor::saturatingRound<qint64>(size.width);
    height = Fennimor::saturatingRound<qint64>(size.height);
}

bool HistoryItem::matches(const SearchQuery& query) const
{
    return query.isFoundIn({title, app.value_or(QString()), text});
}

bool HistoryItem::operator==(const HistoryItem& other) const
{
    return id == other.id && date == other.date && isEquivalent(title, other.title) && isEquivalent(app, other.app)
           && isEquivalent(text, other.text) && width == other.width && height == other.height
           && version == other.version && isRead == other.isRead;
}

} // namespace Dorravan
