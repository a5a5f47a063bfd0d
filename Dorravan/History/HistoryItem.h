#pragma once

#include "Dorravan/History/SearchQuery.h"
#include "Fennimor/Geometry/Point.h"

#include <QDateTime>
#include <QUuid>

#include <optional>
#include <vector>

namespace Dorravan {

/// The record of one kept shot.
struct HistoryItem {
    QUuid id; ///< Also names the shot's folder.
    QDateTime date;
    QString title;
    std::optional<QString> app;
    QString text; ///< What was recognised in the shot; empty until it has been read.
    qint64 width = 0; ///< In points.
    qint64 height = 0; ///< In points.
    /// New each time the shot's files are written, so that a reading of older contents can be told apart.
    std::optional<QUuid> version;
    /// False while the text of this version waits to be read.
    std::optional<bool> isRead;

    HistoryItem() = default;
    HistoryItem(QUuid id, QDateTime date, QString title, std::optional<QString> app, QString text, Fennimor::Size size);

    /// Rounds to whole points.
    void setSize(Fennimor::Size size);

    /// Whether every word of the query is in the title, the application's name or the text.
    bool matches(const SearchQuery& query) const;

    /// Texts are equal when they are canonically equivalent.
    bool operator==(const HistoryItem& other) const;
};

using HistoryItems = std::vector<HistoryItem>;

} // namespace Dorravan
