/*
 * Builds the history column and keeps its rows, search text and marked row in step with the
 * editor. Typing, clicks and the context menu call the editor, and the widgets follow when signals
 * from the editor or the model come back. A model reset runs in a fixed order: the scroll place is
 * noted while the old rows still exist, then the open shot is marked among the new ones, then the
 * view returns to that place.
 */
#include "Glimra/Editor/History/HistoryList.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Widgets/Label.h"
#include "Glimra/Common/Widgets/Stacks.h"
#include "Glimra/Common/Widgets/Warning.h"
#include "Glimra/Delivery/Library.h"
#include "Glimra/Editor/History/HistoryModel.h"
#include "Glimra/Editor/History/HistoryRowDelegate.h"
#include "Glimra/Editor/History/SearchField.h"

#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

/// Rows that show the open shot as selected, whatever was last clicked: a click only asks the editor to open it.
class HistoryRows : public QListView {
public:
    using QListView::QListView;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& /*index*/,
                                                         const QEvent* /*event*/) const override
    {
        // This holds back the selection alone: the view still moves its current index on a click,
        // so the two can differ until followEditor() runs.
        return QItemSelectionModel::NoUpdate;
    }
};

} // namespace

HistoryList::HistoryList(Editor& editor, QWidget* parent)
    : QWidget(parent)
    , editor_(editor)
    , search_(new SearchField)
    , rows_(new HistoryRows)
    , model_(new HistoryModel(editor, this))
    , nothingFound_(new Label(tr("Nothing found"), Look::font(13), Look::secondaryText))
{
    setFixedWidth(width);
    setAccessibleName(tr("Shot history"));

    // Has to come before the modelReset connection below. Qt calls slots in the order they were
    // connected, so the view has dropped its old rows and selection by the time followEditor()
    // marks the new one.
    rows_->setModel(model_);
    rows_->setItemDelegate(new HistoryRowDelegate(rows_));
    rows_->setAccessibleName(tr("Shots"));
    rows_->setFrameShape(QFrame::NoFrame);
    rows_->setUniformItemSizes(true);
    // Scroll bar values are pixels in this mode, and the arithmetic in returnToPlace() depends on
    // that.
    rows_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    rows_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rows_->setSelectionMode(QAbstractItemView::SingleSelection);
    rows_->setContextMenuPolicy(Qt::CustomContextMenu);
    rows_->setMouseTracking(true);
    rows_->viewport()->setAutoFillBackground(false);
    Look::showThrough(*rows_);
    rows_->verticalScrollBar()->setSingleStep(24);
    nothingFound_->setAlignment(Qt::AlignHCenter);

    QBoxLayout* column = makeColumn(0, this);
    QBoxLayout* top = makeRow(0);
    top->setContentsMargins(HistoryRowDelegate::sidePadding, 12, HistoryRowDelegate::sidePadding, 12);
    top->addWidget(search_);
    column->addLayout(top);
    column->addWidget(nothingFound_);
    column->addSpacing(2);
    column->addWidget(rows_, 1);

    connect(search_, &SearchField::textEdited, &editor, &Editor::setQuery);
    connect(&editor, &Editor::queryChanged, this, [this] {
        search_->setText(editor_.query());
        // The rows may stay as they were, empty, while the query comes or goes.
        followNothingFound();
    });
    const auto openRow = [this](const QModelIndex& index) {
        // The click made the row current. A shot that does not open leaves the one shown, which stays the current
        // row, so that neither the keys nor a screen reader take the other for it.
        editor_.open(index.data(HistoryModel::itemRole).value<Dorravan::HistoryItem>().id,
                     [this] { followEditor(false); });
    };
    connect(rows_, &QListView::clicked, this, openRow);
    connect(rows_, &QListView::activated, this, openRow);
    connect(rows_, &QWidget::customContextMenuRequested, this, &HistoryList::showMenu);
    connect(&editor, &Editor::shotChanged, this, [this] { followEditor(true); });
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, &HistoryList::rememberPlace);
    // Making a row current can scroll the view to it, so the place is restored last.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        followEditor(false);
        returnToPlace();
    });
    followEditor(true);
}

void HistoryList::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).fillRect(rect(), Look::panelBackground());
}

void HistoryList::followEditor(bool reveals)
{
    const int row = editor_.item() ? model_->rowOf(editor_.item()->id) : -1;
    QItemSelectionModel& selection = *rows_->selectionModel();
    if (row < 0) {
        // The current index stays where it was, so the keys go on from there. A row of -1 means
        // that no shot is open or that the open one is not among the rows.
        selection.clearSelection();
    } else {
        selection.setCurrentIndex(model_->index(row), QItemSelectionModel::ClearAndSelect);
        if (reveals)
            rows_->scrollTo(model_->index(row));
    }
    followNothingFound();
}

void HistoryList::rememberPlace()
{
    const QScrollBar& bar = *rows_->verticalScrollBar();
    const QModelIndex top = rows_->indexAt({0, 0});
    // An empty list has no valid top row and counts as being at the top.
    place_ = {.isAtTop = bar.value() == bar.minimum() || !top.isValid(),
              .topRow = top.data(HistoryModel::itemRole).value<Dorravan::HistoryItem>().id,
              .hiddenPart = -rows_->visualRect(top).top(),
              .offset = bar.value()};
}

void HistoryList::returnToPlace()
{
    QScrollBar& bar = *rows_->verticalScrollBar();
    // A shot taken meanwhile comes in at the top, where a list that was there shows it.
    if (place_.isAtTop) {
        rows_->scrollToTop();
        return;
    }
    const int row = model_->rowOf(place_.topRow);
    if (row < 0) {
        // The row that was on top is gone, so the old pixel offset stands in, limited by the bar
        // to its range.
        bar.setValue(place_.offset);
        return;
    }
    rows_->scrollTo(model_->index(row), QAbstractItemView::PositionAtTop);
    // With rows 128 high and the bar at 286, row 2 is on top with 30 pixels hidden. If one shot
    // comes in above, that row is now row 3, scrollTo() gives 384, and adding 30 gives 414, which
    // shows the same picture.
    bar.setValue(bar.value() + place_.hiddenPart);
}

void HistoryList::followNothingFound()
{
    // An empty list without a query is just an empty history, not a failed search.
    nothingFound_->setVisible(model_->items().empty() && !editor_.query().isEmpty());
}

void HistoryList::showMenu(QPoint position)
{
    const QModelIndex index = rows_->indexAt(position);
    if (!index.isValid())
        return;
    // The id is kept instead of the index, because the rows may change while the menu or the
    // dialog is open.
    const QUuid id = index.data(HistoryModel::itemRole).value<Dorravan::HistoryItem>().id;
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to delete itself; otherwise each one would live on
    // as a child of the list.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Delete…"), this, [this, id] { confirmRemoval(id); });
    menu->popup(rows_->viewport()->mapToGlobal(position));
}

void HistoryList::confirmRemoval(QUuid id)
{
    QMessageBox* dialog = makeWarning(window(), tr("Glimra"), tr("Delete this shot?"),
                                      tr("It cannot be brought back. Files you saved stay."));
    QPushButton* remove = dialog->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    addCancel(*dialog);
    // Closing the dialog in another way than by the delete button leaves the shot alone.
    connect(dialog, &QMessageBox::finished, this, [this, dialog, remove, id] {
        if (dialog->clickedButton() == remove)
            editor_.remove(id);
    });
    dialog->open();
}

} // namespace Glimra
