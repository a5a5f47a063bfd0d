/*
 * Mirrors the editor's visible items as rows and announces each change in the mildest form that
 * fits it. The model answers from its own copy, which refresh() replaces, so the row numbers a
 * view holds stay valid until a signal says otherwise. Whether a row is open is not stored but
 * asked of the editor. The functions at the end word dates and sizes for the rows.
 */
#include "Glimra/Editor/History/HistoryModel.h"

#include "Glimra/Common/Texts.h"
#include "Glimra/Delivery/Library.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using Dorravan::HistoryItem;

namespace Glimra {

HistoryModel::HistoryModel(Editor& editor, QObject* parent)
    : QAbstractListModel(parent)
    , editor_(editor)
    , items_(editor.visibleItems())
{
    connect(&editor, &Editor::visibleItemsChanged, this, &HistoryModel::refresh);
    // Two rows may change, the one that was open and the one that is now. The earlier one is not
    // remembered, so the whole range is announced.
    connect(&editor, &Editor::shotChanged, this, [this] {
        if (!items_.empty())
            emit dataChanged(index(0), index(rowCount() - 1), {isOpenRole});
    });
    connect(&Library::shared(), &Library::previewChanged, this, &HistoryModel::previewChanged);
}

int HistoryModel::rowOf(QUuid id) const
{
    const auto found = std::ranges::find(items_, id, &HistoryItem::id);
    return found == items_.end() ? -1 : int(found - items_.begin());
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(items_.size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const HistoryItem& item = items_[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return item.title;
    case Qt::ToolTipRole:
        return plainToolTip(rowHelp(item));
    case Qt::AccessibleDescriptionRole:
        return rowHelp(item);
    case itemRole:
        return QVariant::fromValue(item);
    case isOpenRole:
        return editor_.shows(item.id);
    default:
        return {};
    }
}

void HistoryModel::refresh()
{
    Dorravan::HistoryItems items = editor_.visibleItems();
    if (items == items_)
        return;
    // Reading gives a row its title later: that changes the row, not the list.
    if (std::ranges::equal(items, items_, {}, &HistoryItem::id, &HistoryItem::id)) {
        items_ = std::move(items);
        // The list cannot be empty here: two empty lists are equal and have returned above. The
        // last row is therefore a real one.
        emit dataChanged(index(0), index(rowCount() - 1));
        return;
    }
    // The list reads the rows that it shows before they go.
    beginResetModel();
    items_ = std::move(items);
    endResetModel();
}

void HistoryModel::previewChanged(QUuid id)
{
    // data() has no picture to give; the signal makes the view repaint the row, and the delegate
    // then fetches the preview from the library. A shot without a row needs nothing.
    if (const int row = rowOf(id); row >= 0)
        emit dataChanged(index(row), index(row), {Qt::DecorationRole});
}

QString dayText(const QDateTime& date, const QDateTime& now)
{
    const QLocale locale;
    const QDate day = date.toLocalTime().date();
    const QDate today = now.toLocalTime().date();
    if (day == today)
        return locale.toString(date.toLocalTime().time(), QLocale::ShortFormat);
    // Calendar days count, not hours: at 00:10, a shot from 23:50 is already "yesterday".
    if (day == today.addDays(-1))
        return HistoryModel::tr("yesterday");
    // The day and the month in the order that the language puts them.
    const QString usual = locale.dateFormat(QLocale::ShortFormat);
    // "dd/MM/yyyy" has d at 0 and M at 3, so the day leads; "M/d/yy" has them at 2 and 0, so the
    // month does.
    const bool dayFirst = usual.indexOf(u'd') < usual.indexOf(u'M');
    return locale.toString(day, dayFirst ? u"d MMM"_s : u"MMM d"_s);
}

QString rowHelp(const HistoryItem& item)
{
    const QLocale locale;
    const QDateTime local = item.date.toLocalTime();
    // One call to arg() with all the values fills the places in a single pass, so a title that
    // contains "%2" is left as it is.
    return u"%1\n%2 %3, %4"_s.arg(item.title, locale.toString(local.date(), QLocale::LongFormat),
                                  locale.toString(local.time(), QLocale::ShortFormat),
                                  leftToRight(dimensionText(double(item.width), double(item.height)) + u" pt"_s));
}

} // namespace Glimra
