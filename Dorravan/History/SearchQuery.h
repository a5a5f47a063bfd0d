#pragma once

#include <QStringList>

#include <initializer_list>

namespace Dorravan {

/// The words that a search asks for, without regard to case and diacritics. Make one for all records of a search.
class SearchQuery {
public:
    SearchQuery(const QString& query);

    /// Whether each word is in one of the texts. True when there are no words.
    bool isFoundIn(std::initializer_list<QString> texts) const;

private:
    QStringList words_;
};

} // namespace Dorravan
