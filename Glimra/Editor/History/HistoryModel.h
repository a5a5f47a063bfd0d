#pragma once

#include "Glimra/Editor/Editor.h"

#include <QAbstractListModel>

namespace Glimra {

/// The rows of the history list: the editor's visible items, each with its record and whether it is the open one.
class HistoryModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        itemRole = Qt::UserRole, ///< The `HistoryItem`.
        isOpenRole,
    };

    explicit HistoryModel(Editor& editor, QObject* parent = nullptr);

    const Dorravan::HistoryItems& items() const { return items_; }
    /// The row of the record, or -1.
    int rowOf(QUuid id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void refresh();
    void previewChanged(QUuid id);

    Editor& editor_;
    Dorravan::HistoryItems items_;
};

/// "12:05", "yesterday" or "7 Mar", in the user's language.
QString dayText(const QDateTime& date, const QDateTime& now);
/// The title, the date and time, and the size.
QString rowHelp(const Dorravan::HistoryItem& item);

} // namespace Glimra

Q_DECLARE_METATYPE(Dorravan::HistoryItem)
